#pragma once

#include <string>
#include <vector>

#include "framework/core/game_settings.h"
#include "game/model/gc.h"
#include "tests/support/test_game.h"
#include "tools/pilot/screenless_root.h"

namespace ombrila {

/// The model running on data of its own. Each of its 20 English levels is this grid, and each
/// French one has "été" across and "thé" down:
///     C A R T      bonus words: act, arc, art, car, cat, tar
///     . . A .
///     . . T .
class ModelGame {
public:
    static constexpr int kLevels = 20;
    static constexpr const char* kEnglishLevel =
        "4\t3\tcart\tcart|0|0|True\trat|2|0|False\tnIG\tact\tarc\tart\tcar\tcat\ttar";

    explicit ModelGame(KPXVersionType build = KPXVersionType::Release);

    /// A level text in which each line is its id followed by `level`.
    static std::string levelsOf(const std::string& level, int count = kLevels);
    void setData(const std::string& name, std::string_view text) { resources.write("Data/" + name, text); }

    /// Wakes the root, which loads the player's state, and nothing else.
    void wake();
    /// Wakes it and runs start-up to the first screen.
    void start();
    void quit() { run.restart(); }
    void restart();
    /// Reloads the data and waits for the end.
    void reload();
    void chooseWordLanguage(const std::string& language);

    /// Judges a word as the board does.
    static WordState spell(const std::string& text);

    ConsoleRecorder console;
    TempFolder resources;
    TempFolder saves;
    TestEngine run;
    ScreenlessRoot* root = nullptr;

private:
    static std::filesystem::path withFixtures(const TempFolder& folder);

    KPXVersionType build_;
};

inline GameConfig& player() {
    return *GC::game();
}

}  // namespace ombrila
