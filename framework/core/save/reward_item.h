#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/draw/picture.h"
#include "framework/core/save/savable.h"

namespace ombrila {

/// One reward that a screen offers or grants.
class KPXRewardItem : public JsonSerializableBase {
public:
    using Ptr = std::shared_ptr<KPXRewardItem>;

    /// `Item` is the game's own subclass, if it has one.
    template <class Item = KPXRewardItem>
    static std::shared_ptr<Item> create(std::int64_t toAdd, int type, const Picture& ico) {
        auto item = std::make_shared<Item>();
        item->toAdd = toAdd;
        item->rewardType = type;
        item->icoToShow = ico;
        return item;
    }
    /// Null when there are none.
    static Ptr randomFrom(const std::vector<Ptr>& items);

    std::int64_t getReward() const { return toAdd; }
    const Picture& getRewardSprite() const { return icoToShow; }
    int getRewardType() const { return rewardType; }
    void randomRewardFrom(const std::vector<std::int64_t>& amounts);

    Json getJSON() const override;
    bool fromJSON(const Json& jsonData) override;
    virtual Picture getSpriteFromSavedName(const std::string& /*savedName*/) const { return {}; }

    /// In the game's own numbering.
    int rewardType = 0;
    std::int64_t toAdd = 0;
    Picture icoToShow;

private:
    /// The one that the game's picture registry has for the type (defined in framework/ui).
    Picture usualPicture() const;
};

}  // namespace ombrila
