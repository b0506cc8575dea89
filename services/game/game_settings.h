#pragma once

#include <array>
#include <string_view>

#include "engine/base/color.h"
#include "framework/core/game_settings.h"

namespace ombrila {

/// The game's constants, and what it tells the framework about its save, its cloud and its ads.
class GCGameSettings : public KPXGameSettings {
public:
    /// The top margin of a screen with a notch.
    static constexpr float MARGIN_IPHONE_XS = 60;
    static constexpr const char* cloudDownloadBackgroundPath = "backgrounds/";
    static constexpr std::array<const char*, 0> CLOUD_FILES_TO_DOWNLOAD{};
    static constexpr std::string_view specialLettersES = "áéíóúüñ";
    static constexpr std::string_view specialLettersFR = "àèùéâêîôûëïüÿæœ";
    static constexpr const char* ENGLISH = "English";
    static constexpr const char* FRENCH = "French";
    static constexpr const char* SPANISH = "Spain";
    static constexpr std::array AVAILABLE_LANGS{ENGLISH, FRENCH, SPANISH};
    static constexpr int GAME_MAP_WIDTH = 12;
    static constexpr int GAME_MAP_HEIGHT = 12;
    static constexpr Color NORMAL_WHEEL_LETTER_COLOR{0.25f, 0.25f, 0.25f, 1};
    static constexpr bool EditorIsBigScreen = false;

    void onCreateStartGameSettings() override;
    static void initAdsSettings();

    /// Whether it is one of the interface language's own letters, in either case.
    static bool containSpecialLetter(std::string_view letter);
};

}  // namespace ombrila
