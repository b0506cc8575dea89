/*
 * Draws amounts from a weighted list through the shared random helper, and shows the reward panel
 * before it saves the state.
 */
#include "game/model/rules/rewards.h"

#include "framework/core/utils/collections.h"
#include "game/model/gc.h"

namespace ombrila {

int RandomRewardsUtils::randomNumberFor(const std::vector<int>& list) {
    return IKPXUtils::GetRandom(list);
}

void RandomRewardsUtils::randomStarReward() {
    GC::screens().showRewardReveal();
    addToUser();
}

void RandomRewardsUtils::addToUser() {
    GC::save();
}

}  // namespace ombrila
