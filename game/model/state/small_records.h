#pragma once

#include <cstdint>
#include <string>

#include "framework/core/save/savable.h"

namespace ombrila {

/// The last level won in one word language. Saved only inside the player's state.
class SavedLastLevel : public KPXSavable {
public:
    int levelID = 0;
    bool wasCoinTaken = false;

    SavedLastLevel() = default;
    SavedLastLevel(int level, bool isTaken) : levelID(level), wasCoinTaken(isTaken) {}

    /// Never goes back.
    void updateToLevel(int level);

    std::string getSaveName() const override { return {}; }
    Json getJSON() const override;
    bool fromJSON(const Json& jsonData) override;
};

/// Coins and a score in a save file of their own.
class CustomGameConfig : public KPXSavable {
public:
    std::int64_t coins = 0;
    std::int64_t score = 0;

    std::string getSaveName() const override { return "customGameConfig"; }
    Json getJSON() const override;
    bool fromJSON(const Json& jsonData) override;
};

/// A notification with a random text that was planned for some day.
struct RandomNotifyData {
    int dayOfAYear = 0;
    /// In minutes since 2010.
    std::int64_t timestampToShow = 0;
    int textID = 0;

    std::string getSave() const;
};

}  // namespace ombrila
