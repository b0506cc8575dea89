#pragma once

#include <atomic>
#include <concepts>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/machine/job_line.h"
#include "engine/scene/component.h"
#include "framework/core/root/start_step.h"
#include "framework/core/save/json.h"
#include "framework/core/utils/text_form.h"

namespace ombrila {

class KPXAnalytics;
class KPXAssets;
class KPXCloud;
class KPXData;
class KPXFontMgr;
class KPXGameCenter;
class KPXGameSettings;
class KPXGuiPanelInterface;
class KPXLaunchUI;
class KPXLocalNotifications;
class KPXPermissions;
class KPXSavable;
class KPXSavableGameConfig;
class KPXSyncThread;
struct KPXDialogConfig;
struct Template;

using GenerateNewCustomSaveFile = std::function<std::shared_ptr<KPXSavable>()>;

/// The root of a game: it owns start-up, the frame loop, sessions and saving, and is the static
/// entry to the shared services. A game derives from it and overrides the hooks.
///
/// It shares a node with a `KPXGameSettings` and the managers; put them all on the node before
/// activating it. Any manager or panel may be absent. Main thread only, unless a member says
/// otherwise. A member that needs a panel or a service is defined in that type's folder.
class KPX : public Component {
public:
    KPX();
    ~KPX() override;

    // The shared services. Each is null without a root, or when the scene lacks it.

    static KPX* instance();
    static KPXSavableGameConfig* conf();
    static KPXGameSettings* mainSettings();
    static KPXData* data();
    static KPXData* Data() { return data(); }
    static KPXFontMgr* fontMgr() { return ofRoot(&KPX::fontManager); }
    static KPXPermissions* permissions() { return ofRoot(&KPX::permissionsGame); }
    static KPXAnalytics* analytics() { return ofRoot(&KPX::analyticsGame); }
    static KPXGameCenter* gameCenter() { return ofRoot(&KPX::gameCenterGame); }
    static KPXCloud* cloud() { return ofRoot(&KPX::cloudGame); }
    static KPXAssets* assets() { return ofRoot(&KPX::assetsGame); }
    static KPXLocalNotifications* localNotification() { return ofRoot(&KPX::localNotificationGame); }

    // The build, the device and the player.

    static bool isRelease();
    static bool isTestVersion();
    static bool isDeveloperVersion();
    static std::string gameName();
    static std::string feedbackEmail();
    /// "v1.0.0"
    static std::string getGameVersion();

    /// The two-letter code that goes with the system language; "N/A" without a root.
    static std::string country();
    const std::string& getCountry();
    bool isCountrySet() const;

    static std::string UniqueID();
    static std::string UserUniqueID() { return UniqueID(); }
    static std::string getUniquID() { return UniqueID(); }
    /// Gives the record a user ID unless it has a usable one.
    void attachID();
    static std::string generateString();
    static void increaseWatchedAds();

    // The log. Any thread.

    static void d(std::string_view text);
    static void fd(std::string_view text, std::string_view filter);
    static void i(std::string_view text);
    static void w(std::string_view text);
    static void e(std::string_view text);
    static void exc(const std::exception& error, std::string_view text);
    /// Reaches the console only.
    static void exc(std::string_view text);

    // Small preferences, written to disk at once. An empty name stores and finds nothing.

    /// Stores an int, an int64, a finite float or a text. Any other value is an error line.
    template <class T>
    static void settingsSave(const std::string& name, const T& value) {
        if constexpr (std::same_as<T, int> || std::same_as<T, std::int64_t>) {
            saveIntSetting(name, value);
        } else if constexpr (std::same_as<T, float>) {
            saveFloatSetting(name, value);
        } else if constexpr (std::convertible_to<T, std::string_view>) {
            saveTextSetting(name, value);
        } else if (!name.empty()) {
            e("Unknown type! " + textForm(value) + " for name " + name);
        }
    }
    /// A whole number that does not fit into an int gives the default.
    static int settingsGet(std::string_view name, int defValue);
    static std::int64_t settingsGet(std::string_view name, std::int64_t defValue);
    static float settingsGet(std::string_view name, float defValue);
    static std::string settingsGet(std::string_view name, const std::string& defValue);
    static void settingsDelete(const std::string& name);

    // Start-up.

    /// Appends a start step. A worker step that waits holds the chain until `allowActionGoNext`.
    void addStartAction(Action actionToDo, bool isMainThread = true, bool needWaitForFinish = true);
    /// Begins start-up. The cloud component calls it once its back end is ready.
    void goGame();
    /// Runs the steps again after one of them stopped start-up, with or without the internet check.
    void restartGoGame(bool forceCheckingInternet);
    /// Any thread.
    void allowActionGoNext() { canActionGoNext = true; }
    /// Ends start-up from within a step.
    [[noreturn]] static void forceEndAppOpening();
    /// Logs the line that the launch panel shows. Any thread.
    static void updateStatus(const std::string& newStatus);

    // Sessions.

    /// In seconds since 2010; -1 until the root wakes.
    std::int64_t getCurrentSessionStartTime() const { return currentSessionStartTime; }
    /// Refreshes `KPXGameSettings::isInternet` on a worker, at most once a minute.
    static void checkInternetConnection();
    static void forceCheckInternetConnection();

    // The frame loop.

    /// Runs the action in the next frame, in posting order. Any thread, also before a root exists.
    static void runOnMain(Action action);
    void addTimer(std::shared_ptr<KPXSyncThread> timer);
    void removeTimer(const KPXSyncThread* timer);
    void clearTimers();
    /// A new timer ID; -1 without a root.
    static std::int64_t generateUIID();
    /// 1, 2, 3...: for tweens that are completed together.
    static std::int64_t getNewUniqueAnimID();

    // Saved records. Any thread.

    /// Writes the record, as it is now, to its save name plus ".save": on a worker, moments later.
    /// A failure leaves the old file whole.
    void customSaveAs(KPXSavable* record);
    /// Returns once every save asked for so far is on the disk, or has failed.
    void waitUntilSaved() { savesOnDisk_.waitUntilDone(); }
    /// A missing file gives a new record, saved at once; an empty or unreadable one gives null; a
    /// broken one gives a new record with whatever could be read. A file that was not read whole
    /// is kept under another name before anything replaces it.
    std::shared_ptr<KPXSavable> customLoadFrom(const std::string& saveName,
                                               const GenerateNewCustomSaveFile& generateNewObject);
    static bool existCustomSaveFrom(const std::string& saveName);

    // Scenes. A further scene is the template "Scenes/" + its ID; the first, 0, is always there.

    int activeSceneId() const { return activeSceneId_; }
    void onLoadScene(int sceneId, Action loadedSceneDelegate, bool showLoadingScreen);

    // Helpers.

    /// Escapes for a link, with spaces as "%20".
    static std::string escapeURL(std::string_view text);
    /// Returns whether a mail program took the message.
    static bool sendContactUsEmail(std::string_view title, const std::string& emailSupport);
    /// The member's text as an integer; 0 when it is missing or no number.
    static int fromJsonToInt(std::string_view name, const Json& object);
    static bool fromJsonToBool(std::string_view name, const Json& object);

    // Panels, fonts and texts (defined in framework/ui).

    /// Set by whoever puts the scene together.
    Handle<KPXLaunchUI> startLogoUI;

    /// The registered T of that name, else a new, prepared and inactive one from the template of
    /// that name or, failing that, of that path. Null, with an error line, when it cannot be made.
    template <class T>
    static T* create(const std::string& pathForObject, const std::string& customName,
                     const std::function<void(T&)>& initDelegate = {});
    static KPXGuiPanelInterface* findUI(std::string_view name);
    static const Template* findPrefabUI(std::string_view name);
    static const Template* loadPrefabIfNeed(const std::string& pathForObject);
    /// A panel on the interface root that is not registered.
    static KPXGuiPanelInterface* createLoadingViewPanel(std::string_view pathToPrefab);
    static void removeUI(std::string_view name);
    static void hideIfExist(std::string_view name);
    /// All but a launch panel.
    static void hideAllIfExist();
    /// Hides and forgets every panel.
    static void destroyAllIfExist();
    /// Every registered panel, visible or not, oldest first.
    static std::vector<Handle<KPXGuiPanelInterface>> getAllActivePanels();

    static void startFreezeUI();
    /// Any thread.
    static void stopFreezeUI();
    static void startLoadingScreen();
    static void stopLoadingScreen();
    static bool isADSLoadingWaitingScreen();

    /// Loads the language's texts and brings every panel and label up to date.
    static void applyLanguage(const std::string& language);

    // Hooks that the framework's panels and services call too.

    virtual void saveGame() { saveConfig(); }
    virtual void saveConfig();
    virtual void onClickBackButton(KPXGuiPanelInterface* /*activePanel*/) {}
    virtual bool onCloudDownloadingBeforeLoading(int /*sceneID*/) { return true; }
    virtual void showNoInternetDialog() = 0;
    virtual void showYesNoDialog(const std::string& title, const std::string& message,
                                 std::function<void(bool)> completition) = 0;
    virtual void showDialog(const KPXDialogConfig& dialogConfig) = 0;
    virtual bool areAdsAvailable() = 0;

protected:
    // Hooks of the wake, in the order of their calls.

    virtual std::shared_ptr<KPXSavableGameConfig> createNewGameConfig() = 0;
    /// Sets `configGame`, and returns whether this is the first open.
    virtual bool loadConfig();
    virtual void addAvailableFonts(KPXFontMgr& fontManager) = 0;
    virtual void addAvailableLangauges() = 0;
    /// True makes start-up wait for the remote settings.
    virtual bool addAvailableData(KPXData& data) = 0;
    virtual void setDefaultSettings();
    /// The place for the game's own `addStartAction`s.
    virtual void onAwake() {}

    // Hooks of start-up and of the running game.

    virtual void onForceInternetConnection() = 0;
    virtual void onForceNeedGameUpdate(const std::string& linkToStore) = 0;
    /// The session goes on once the game calls `delegateFinish`, at once or later.
    virtual void onStartedNewSession(bool isFreshStart, int sceneId, Action delegateFinish) = 0;
    /// Shows the first screen.
    virtual void justStartGame(bool isFreshStart, int sceneId) = 0;
    virtual void onUpdate() {}
    virtual void onGameIsInactive(int /*sceneId*/) {}
    /// False leaves the game's time stopped.
    virtual bool onGameIsActive(int /*sceneId*/) { return true; }
    virtual void onQuit() {}
    /// A save could not be written, and the next will try again. Called once the first screen is
    /// up, and once only, until a save is written and another fails.
    virtual void onSavingFails() {}

    // Hooks that only a game itself calls.

    virtual void loadGame() {}
    virtual void onStart() {}

    void whenAwake() override;
    void eachFrame() override;
    void whenPaused(bool isPaused) override;
    void whenQuit() override;

    std::shared_ptr<KPXSavableGameConfig> configGame;
    /// Held for every read and write of a save file.
    std::recursive_mutex fileLockThis;

private:
    static constexpr const char* kNoCountry = "N/A";

    template <class T>
    static T* ofRoot(T* KPX::*member) {
        return instance() ? instance()->*member : nullptr;
    }

    // root/wake.cpp
    bool init();
    static void prepareSaveFolder();
    void wakeSettings();
    void loadPlayer();
    bool registerContent();
    static void logScreen();
    void prepareLanguage();

    // root/start_up.cpp
    void queueStartSteps(bool waitsForRemoteSettings);
    void initIsInternet();
    void initFetchRemoteSettingsConfig();
    void initGameCenter();
    static void initPrintStatusInfo();
    void beginStartSteps();
    void nextActionList(int id);
    void _runThread(Action action, bool needWaitForFinish, Action next);
    void onGameStarted();

    // root/sessions.cpp
    void _onStartNewSession(bool isFreshStart, int sceneId);
    void _startGameLast(bool isFreshStart, int sceneId);
    void completeSessionStart(bool isFreshStart, int sceneId);
    void handlePause(bool isPaused);
    void goToBackground();
    void returnFromBackground();
    void startSessionAfterLongAbsence();
    static void startInternetCheck(Action finish);

    // root/frame_loop.cpp
    static void threadUpdate();
    void updateTimers();

    // root/saving.cpp
    void _saveConfigAs(const std::string& fileName);
    void writeRecord(KPXSavable& record, const std::string& fileName);
    /// On the main thread, after each save was written or failed.
    void noteWrite(bool isWritten);
    std::shared_ptr<KPXSavable> readRecord(const std::string& fileName,
                                           const GenerateNewCustomSaveFile& generate);
    bool keepDamagedSave(const std::string& fileName);

    // root/preferences.cpp
    static void saveIntSetting(const std::string& name, std::int64_t value);
    static void saveFloatSetting(const std::string& name, float value);
    static void saveTextSetting(const std::string& name, std::string_view value);

    // root/scenes.cpp
    void _onContinueLoadScene(int sceneId, bool asAttach, Action onLoadedSceneDelegate,
                              bool showLoadingScreen);
    void openScene(int sceneId, bool asAttach);

    // The root's calls on panels, fonts and texts (defined in framework/ui).

    struct RegisteredPanel {
        std::string name;
        Handle<KPXGuiPanelInterface> panel;
    };
    /// Finds the wanted kind of panel on a node.
    using PanelOf = KPXGuiPanelInterface* (*)(const Node& node);

    static KPXGuiPanelInterface* createPanel(const std::string& pathForObject, const std::string& customName,
                                             PanelOf panelOf,
                                             const std::function<void(KPXGuiPanelInterface&)>& initDelegate);
    static void registerPanel(const std::string& name, KPXGuiPanelInterface& panel);
    void findFontManager();
    static void loadTexts();
    void selectFont();
    void showLaunchPanel();
    void settleLanguage(Action next);
    void hideLaunchLogo();
    void forgetSceneInterface();

    KPXFontMgr* fontManager = nullptr;
    std::vector<RegisteredPanel> panelUIs;

    // The root's calls on the services (defined in services).

    void findServices();
    static void probeInternet();
    static void probeInternetUnlessBusy();
    void fetchRemoteSettings();
    void initAwakeAllManagers();
    void signInToGameServices();
    void initIsForceGameUpdateNeeded();
    void passOnTrackingConsent();
    static void track(const std::string& eventName);
    void trackFirstStart();
    void askForConsent(Action next);
    static void offerPromotion(Action next);
    void handleOpeningNotification();

    KPXPermissions* permissionsGame = nullptr;
    KPXAnalytics* analyticsGame = nullptr;
    KPXGameCenter* gameCenterGame = nullptr;
    KPXCloud* cloudGame = nullptr;
    KPXAssets* assetsGame = nullptr;
    KPXLocalNotifications* localNotificationGame = nullptr;

    static void startAds();
    static void tellAdsOfPause(bool isPaused);
    static bool isWatchingAd();

    // The root's own state.

    static inline Handle<KPX> _instance;

    KPXGameSettings* mainSettingsGame = nullptr;
    std::unique_ptr<KPXData> dataGame;
    std::string countryCode = kNoCountry;
    std::vector<KPXActionStartScript> actionList;
    std::atomic<bool> canActionGoNext = false;
    std::int64_t currentSessionStartTime = -1;
    /// A removed timer leaves an empty slot until the next walk ends, since callbacks remove too.
    std::vector<std::shared_ptr<KPXSyncThread>> syncTimers;
    std::int64_t uniqueID = 1;
    /// Damaged saves of which no copy could be kept yet, and which must not be replaced.
    std::set<std::string> unkeptSaves_;
    /// Since the last save that was written.
    bool isSavingFailureTold_ = false;
    bool isFirstScreenShown_ = false;
    std::vector<Handle<Node>> loadedScenes_;
    int activeSceneId_ = 0;
    /// Last, so that the saves that wait are written before anything else of the root goes.
    JobLine savesOnDisk_;
};

}  // namespace ombrila
