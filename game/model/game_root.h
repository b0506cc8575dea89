#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "framework/core/kpx.h"
#include "framework/core/log/console.h"
#include "game/model/data/game_data.h"
#include "game/model/rule_screens.h"
#include "game/model/state/game_config.h"

namespace ombrila {

/// The half of the game controller that works without screens: the player's state, the current
/// level, and the loading of both. The game reaches all of it as `GC`. Main thread only.
class GameRoot : public KPX, public RuleScreens {
public:
    static constexpr int kBuiltInDataVersion = 1100;

    /// While it is set, the board and the level's buttons ignore the player.
    static inline bool blockInput = false;
    static inline GameUnlockMapType unlockButtonMode = GameUnlockMapType::UnlockMapNone;
    /// The level being played, or about to be.
    static inline CurrentLevel activeLevel;
    /// A newer level file is read only while the state's `apiSaveVersion` is above this.
    static inline int startVersionOfData = kBuiltInDataVersion;

    /// The player's state; null without a controller.
    static GameConfig* game() { return static_cast<GameConfig*>(KPX::conf()); }
    static GameConfig* conf() { return game(); }
    /// `saveGame` on the running controller.
    static void save();
    /// There must be a controller.
    static RuleScreens& screens();

    /// The amounts may be negative. The caller saves.
    static void updateValueForCoins(std::int64_t amount);
    static void updateValueForStar(std::int64_t amount);

    /// Levels 1 and 2, and levels 1 to 5. Both are also true without a current level.
    static bool isThisATutorialLevel();
    static bool isThisAStartLevel();
    /// Level 10 is won, so interstitials may show.
    static bool isStartLevelsWon();
    static bool isBannerAvailable() { return !isThisAStartLevel(); }

    static LevelPtr getActiveLevel() { return GameData::getActiveLevel(); }
    /// -1 without a level.
    static int getCurrentLvlForAnalytics();
    /// These two make the word language's level in progress the current one, or leave none.
    static void updateActiveLevelsAsNormalAfterLoad();
    static void updateActiveLevelsAsChallenge();
    static void clearActiveLvl();

    static int getStartVersionOfData() { return startVersionOfData; }
    static void setStartVersionOfData(int version) { startVersionOfData = version; }

    // Plain copies of records in the save folder, for debugging (game_root_debug.cpp).

    /// Writes the state's JSON text as `fileName` + ".save".
    static void SaveCFG(const GameConfig& state, const std::string& fileName);
    /// Null when the file is missing or damaged.
    template <class T>
    static std::shared_ptr<T> LoadConfig(const std::string& fileName, const std::string& dir) {
        return readConfigObjectFromFile<T>(pathOfSave(dir + fileName));
    }
    template <class T>
    static std::shared_ptr<T> readConfigObjectFromFile(const std::string& path) {
        auto object = std::make_shared<T>();
        return readObjectInto(*object, path) ? object : nullptr;
    }
    static void writeObjectToFile(const JsonSerializableBase& object, const std::string& path);

    /// Passes another logger's warnings, errors and exceptions on to the game's log.
    struct VelqoLog {
        static void LogFormat(LogType logType, std::string_view text);
        static void LogException(const std::exception& error);
    };

    void saveGame() override { customSaveAs(configGame.get()); }
    void saveConfig() override { saveGame(); }
    bool areAdsAvailable() override { return true; }

protected:
    std::shared_ptr<KPXSavableGameConfig> createNewGameConfig() override;
    bool loadConfig() override;
    void addAvailableFonts(KPXFontMgr& fonts) override;
    void addAvailableLangauges() override;
    bool addAvailableData(KPXData& /*data*/) override { return false; }
    void onAwake() override;
    void onStartedNewSession(bool isFreshStart, int sceneId, Action delegateFinish) override;
    void onQuit() override { saveGame(); }

    /// The last start step: makes the large panels ahead of their first use.
    virtual void prepareMainUI() = 0;

private:
    static std::string pathOfSave(const std::string& name);
    static bool readObjectInto(JsonSerializableBase& object, const std::string& path);

    std::shared_ptr<GameConfig> loadCurrentSave();
    std::shared_ptr<GameConfig> loadLegacySave();
    void gameInit();
    void parseAndLoadLevels();
};

}  // namespace ombrila
