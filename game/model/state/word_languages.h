#pragma once

#include <algorithm>
#include <array>

#include "framework/ui/text/localization.h"
#include "game/model/state/game_config.h"

namespace ombrila {

/// A language that has puzzles, and where the player's state keeps its progress.
struct WordLanguage {
    const char* id;
    /// As it stands inside the keys of a save.
    const char* code;
    SavedLastLevel GameConfig::*lastWon;
};

inline constexpr auto kWordLanguages = std::to_array<WordLanguage>({
    {KPXLocalization::ENGLISH, "EN", &GameConfig::lastUnlockedLevelEN},
    {KPXLocalization::FRENCH, "FR", &GameConfig::lastUnlockedLevelFR},
    {KPXLocalization::SPANISH, "ES", &GameConfig::lastUnlockedLevelES},
});

/// Null for any other id.
inline const WordLanguage* findWordLanguage(const std::string& id) {
    const auto* found = std::ranges::find(kWordLanguages, id, &WordLanguage::id);
    return found == kWordLanguages.end() ? nullptr : found;
}

}  // namespace ombrila
