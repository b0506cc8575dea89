#pragma once

#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.h"
#include "platform/sdl/picture_codec.h"

namespace ombrila {

class ScreenlessRoot;
class Text;

namespace fuzz {

/// The files of tools/fuzz/seeds/`target`, in the order of their names.
std::vector<std::string> seedsOf(std::string_view target);

/// Throws, which makes the input a finding, unless the claim holds.
void require(bool holds, std::string_view claim);

/// The game without its screens, started on the first seed of each kind of data. It keeps running
/// from one input to the next, since starting it takes far longer than reading any of them.
class Stand {
public:
    static constexpr const char* kLevels = "resources/Data/ENGLISH_Levels.txt";
    static constexpr const char* kDictionary = "resources/Data/ENGLISH_Dictionary.json";
    static constexpr const char* kZones = "resources/Data/ZonesInfo.json";
    static constexpr const char* kTexts = "resources/Localization/Localization - English.csv";
    static constexpr const char* kRemoteConfiguration = "backend/config.json";

    /// The folder is empty, and outlives the stand.
    explicit Stand(std::filesystem::path folder);

    /// The name is relative to the stand's folder, in which "saves" is the save folder.
    void write(const std::filesystem::path& name, std::string_view bytes) const;
    /// Waits until the saves of an input are written and their threads are gone, so that neither
    /// the next input nor a check for leaks meets them.
    void settle();
    /// Leaves no file in the save folder, and no preference.
    void forgetPlayer();
    /// Reads the player's state as start-up does.
    void loadPlayer();
    /// Reads the levels, the zones and the dictionary, and returns whether that gave a game.
    bool loadData();
    /// Runs frames until the callback that `start` is handed has been called.
    void await(const std::function<void(Action done)>& start);
    /// Lays the text out as a label would.
    void show(std::string_view text);

    /// What the engine has caught since the last call.
    std::vector<std::string> takeErrors();

private:
    void install();
    void wakeRoot();
    void runUntil(const std::function<bool()>& isReached);

    std::filesystem::path folder_;
    std::mutex errorsMutex_;
    std::vector<std::string> errors_;
    VirtualClock clock_;
    Device device_;
    SdlPictureCodec codec_;
    std::optional<Engine> engine_;
    ScreenlessRoot* root_ = nullptr;
    Text* label_ = nullptr;
};

}  // namespace fuzz
}  // namespace ombrila
