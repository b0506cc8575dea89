/*
 * Draws a reward or an amount at random, and stores a reward under the keys r1 to r3, its picture
 * by name alone, which fromJSON turns back into a picture.
 */
#include "framework/core/save/reward_item.h"

#include <nlohmann/json.hpp>

#include "framework/core/log/attempt.h"
#include "framework/core/utils/collections.h"

namespace ombrila {

KPXRewardItem::Ptr KPXRewardItem::randomFrom(const std::vector<Ptr>& items) {
    return IKPXUtils::GetRandom(items);
}

void KPXRewardItem::randomRewardFrom(const std::vector<std::int64_t>& amounts) {
    toAdd = IKPXUtils::GetRandom(amounts);
}

Json KPXRewardItem::getJSON() const {
    Json object = Json::object();
    attempt("Error in getJSON KPXRewardItem", [&] {
        object["r1"] = rewardType;
        object["r2"] = toAdd;
        object["r3"] = icoToShow ? icoToShow.name() : "";
    });
    return object;
}

bool KPXRewardItem::fromJSON(const Json& jsonData) {
    // JSON null keeps the fields as they are and counts as read whole.
    if (jsonData.is_null()) return true;
    return attempt("Error in fromJSON KPXRewardItem", [&] {
        rewardType = KPXSavable::readInt("r1", jsonData);
        toAdd = KPXSavable::readLong("r2", jsonData);
        const std::string pictureName = KPXSavable::readString("r3", jsonData);
        // usualPicture goes by the type, so r1 has to be read before this.
        icoToShow = pictureName.empty() ? usualPicture() : getSpriteFromSavedName(pictureName);
    });
}

}  // namespace ombrila
