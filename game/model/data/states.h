#pragma once

#include <cstdint>

namespace ombrila {

/// One place of the grid. Old saves hold these numbers and newer ones these names.
enum class GridMapType : std::uint8_t {
    Empty = 0,          ///< No letter here.
    Locked = 1,         ///< A hidden letter.
    SpecialLocked = 2,  ///< A hidden letter; only old saves have it.
    Unlocked = 5,       ///< Opened by spelling its word.
    Bought = 6,         ///< Opened by a hint.
    Hint = 7,           ///< A hidden letter that carries a star.
    AdsHint = 8,        ///< A hidden letter that a video opens.
};

constexpr bool isOpen(GridMapType state) {
    return state == GridMapType::Unlocked || state == GridMapType::Bought;
}

constexpr bool isLockedOrStar(GridMapType state) {
    return state == GridMapType::Locked || state == GridMapType::Hint;
}

/// What became of a spelled word.
enum class WordState : std::int32_t {
    WORD_LOCKED = 1,           ///< Not judged yet.
    WORD_UNLOCKED = 2,         ///< A new grid word.
    WORD_DOUBLE_UNLOCKED = 3,  ///< A grid word that was open already.
    WORD_SPECIAL = 4,          ///< A new bonus word.
    WORD_SPECIAL_DOUBLE = 5,   ///< A bonus word found before.
};

/// A level as the journey shows it: locked, playable or won.
enum class MapStateType : std::uint8_t { L = 0, U = 1, W = 2 };

/// What a tap on the grid is busy with.
enum class GameUnlockMapType : std::int32_t { UnlockMapNone = 0, UnlockMapWord = 1, UnlockMapHint = 2 };

}  // namespace ombrila
