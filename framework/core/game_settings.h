#pragma once

#include <atomic>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/component.h"
#include "framework/core/save/cipher.h"

namespace ombrila {

class KPXData;

enum class KPXVersionType { Release = 0, Test = 1, Developer = 2 };
enum class KPXDeviceForceType { Auto = 0, Phone = 1, PhonePanoramic = 2, Tablet = 3 };

/// A line of text that any thread may write and read.
class SharedText {
public:
    void set(std::string text);
    std::string get() const;
    /// Brings `copy` up to date and returns whether it had to. Allocates nothing when it had not.
    bool refresh(std::string& copy) const;

private:
    mutable std::mutex mutex_;
    std::string text_;
};

/// The configuration of a build, beside the root on its node; and, as statics, the flags of the
/// run and the settings of the services. A game fills the latter in `onCreateStartGameSettings`.
class KPXGameSettings : public Component {
public:
    KPXVersionType gameVersionType = KPXVersionType::Test;
    KPXDeviceForceType gameDeviceType = KPXDeviceForceType::Auto;
    int timeInMinutesToStartNewSession = 10;
    std::string gameName;
    std::string feedbackEmail = "support@ombrila.example";

    // Fixed at the wake.

    static inline std::atomic<KPXVersionType> versionType = KPXVersionType::Test;
    static inline KPXDeviceForceType deviceType = KPXDeviceForceType::Auto;
    /// Ends in "/"; empty until the root wakes.
    static inline std::string gameSavePath;
    /// The setting "defaultSaveVector", until the game's hook replaces it.
    static inline AesVector encryptVector{};
    static inline std::string cloudStorageURL;
    /// The daily ad caps.
    static inline std::optional<std::map<int, int>> advertiseUtilsDictionaryValues;
    static inline std::string Mediation_SDK_Key;
    /// The ad unit of each placement. Of those that share a unit, the first stands for all.
    static inline std::vector<std::pair<int, std::string>> dictAdUnitIds;
    static inline bool alwaysSkipOurAds = false;
    static inline bool autoSetAutoFont = true;

    // The state of the run. Any thread.

    /// The status line of start-up.
    static inline SharedText KPXStatus;
    /// A connectivity check is running.
    static inline std::atomic<bool> isChecking = false;
    static inline std::atomic<bool> isInternet = true;
    static inline std::atomic<bool> wasConnectedToServices = false;
    static inline std::atomic<bool> isFirstOpen = false;
    static inline std::atomic<bool> isGameStarted = false;
    static inline std::atomic<bool> isInBackground = false;
    static inline std::atomic<bool> isClosing = false;

    static std::string getUserID();

    /// Called by the root, before the player's state is loaded.
    virtual void onAwake();
    virtual void onStart() {}
    virtual void onUpdate() {}
    virtual void onCreateStartGameSettings() {}
    /// Called after tuning data was loaded.
    virtual void onLoadGameSettings(KPXData& /*data*/, bool /*isNewVersionApiUpdate*/) {}

    /// Leaves only errors in the log file, and nothing on the console.
    void setAsRelease();
};

}  // namespace ombrila
