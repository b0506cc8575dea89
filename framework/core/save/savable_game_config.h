#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "framework/core/save/savable.h"

namespace ombrila {

/// The framework's half of the player's saved state. A game's record derives from it, writes and
/// reads all the fields, and calls `setDefValues` from its own constructor.
class KPXSavableGameConfig : public KPXSavable {
public:
    static constexpr const char* kDefaultLanguage = "English";

    /// Of the interface.
    std::string language = kDefaultLanguage;
    std::string prevGameVersion;
    std::string userID;
    bool isSound = true;
    bool isMusic = true;
    bool isVibrate = true;
    bool isNotification = true;
    bool isTrackingEnabled = false;
    bool facebookAdded = false;
    /// The first-open analytics event was sent.
    bool trueFirstAppOpen = false;
    bool wasRateClicked = false;
    /// These two are in minutes since 1970.
    std::int64_t timeLastShowRateAppDialog = 0;
    std::int64_t firstAppOpenInMin = 0;
    int sessions = 0;
    int adsWatched = 0;
    std::uint8_t userLevel = 0;
    std::uint64_t userExp = 0;
    /// The daily ad counters, by cap.
    std::map<std::string, std::string> advertiseUtilsData;
    /// Whole days from the start of 2010 to the first open.
    std::int64_t retention_firstOpenDayOfTheYear = 0;

    /// Fills in the times of the first open. Called at each wake.
    virtual void recountGameConfigTimes();
    virtual void checkMaxValues() {}
    virtual void resetValues() {}
    virtual void setDefValues() { resetValues(); }
    /// Changes the interface language, with its texts and fonts. The caller saves.
    virtual void updateLanguage(const std::string& newLanguage);
    virtual void updateLastShowRateDialogDate();
    virtual bool canShowRateDialog();

    std::int64_t getTimeSinceFirstOpenInMin() const;
    void incrementSession();
    void incrementWatchedAds();

    // The framework's own keys, for a record that has none of its own for these fields.

    void getKPXSavableGameConfig_JSON(Json& dict) const;
    /// Returns whether it was read whole.
    bool setKPXSavableGameConfig_JSON(const Json& dict);
};

}  // namespace ombrila
