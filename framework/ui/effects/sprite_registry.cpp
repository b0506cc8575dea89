/*
 * Holds the shared sprite tables behind one global instance and answers lookups by position, with
 * an empty picture standing for anything not found.
 */
#include "framework/ui/effects/sprite_registry.h"

#include "engine/scene/node.h"
#include "framework/core/kpx.h"
#include "framework/core/save/reward_item.h"

namespace ombrila {
namespace {

Handle<KPXFactorySprites> instance;

}  // namespace

KPXFactorySprites* KPXFactorySprites::FS() {
    return instance.get();
}

void KPXFactorySprites::whenAwake() {
    if (instance) return node().destroy();
    instance = this;
    KPX::d("====== Creating " + typeName(typeid(*this)) + " instance =====");
}

Picture KPXFactorySprites::checkAndReturn(std::span<const Picture> table, int pos) {
    // The signed size lets a negative position be compared correctly. In a table of 3, position 2
    // gives the last picture, while 3 and -1 give an empty one.
    return pos >= 0 && pos < std::ssize(table) ? table[pos] : Picture{};
}

Picture KPXRewardItem::usualPicture() const {
    return instance ? instance->getReardItemSprite(rewardType) : Picture{};
}

}  // namespace ombrila
