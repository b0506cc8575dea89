#include "game/model/rules/rewards.h"

#include "game/model/gc.h"
#include "game/model/rules/chance.h"

namespace ombrila {

int RandomRewardsUtils::randomNumberFor(const std::vector<int>& list) {
    return list.empty() ? 0 : randomElement(list);
}

void RandomRewardsUtils::randomStarReward() {
    GC::screens().showRewardReveal();
    addToUser();
}

void RandomRewardsUtils::addToUser() {
    GC::save();
}

}  // namespace ombrila
