/*
 * Puts together the services of a platform without a store: files in the save folder, dialogs of
 * the game's own, and HTTP for everything that needs a network. Modules are mostly handed over as
 * factories, which look up the engine's folder or settings when they run, not when they are
 * registered. The network services share one client and one backend address, which settings can
 * override for the probe and the feedback.
 */
#include "platform/local/local_services.h"

#include "engine/engine.h"
#include "platform/http/curl_client.h"
#include "platform/http/http_cloud.h"
#include "platform/local/analytics_file.h"
#include "platform/local/local_game_services.h"
#include "platform/local/notification_file.h"
#include "platform/local/prompts.h"
#include "platform/sdl/screenshot.h"
#include "services/consent/privacy_ui.h"
#include "services/game/analytics.h"
#include "services/game/background_loader.h"
#include "services/game/cloud.h"
#include "services/game/game_center.h"
#include "services/game/notifications.h"
#include "services/game/permissions.h"
#include "services/game/share.h"
#include "services/net/connectivity.h"
#include "services/net/feedback.h"
#include "services/net/url.h"
#include "services/promotion/our_ads.h"

namespace ombrila {
namespace {

// Treats a missing text and an empty one alike, and returns a copy, so the result does not depend
// on the settings staying unchanged.
std::string settingOr(std::string_view key, const std::string& fallback) {
    const std::string& value = engine().settings().text(key);
    return value.empty() ? fallback : value;
}

// Works for any module that has a `kFileName` and takes its path as the first constructor
// argument. Without further arguments the module's defaults apply, as with the analytics file and
// its usual cap.
template <class Module, class... Arguments>
std::unique_ptr<Module> inSaveFolder(Arguments... arguments) {
    return std::make_unique<Module>(engine().saveFolder() / Module::kFileName, std::move(arguments)...);
}

std::unique_ptr<GameServices> makeGameServices() {
    // Scores are looked up by this id, so it has to be the one under which the game submits them.
    // As the only entry, it makes the full leaderboard list one row at most.
    const std::string id =
        GenLeaderboard::listOfSkiToLeaderboardNames().at(GenLeaderboard::leaderboardStarMaster);
    return inSaveFolder<LocalGameServices>(
        std::vector<LocalGameServices::Entry>{{id, "gameservices_star_master"}});
}

void addNetworkServices(Node& root) {
    // Shared ownership, because the probe, the cloud and the feedback each hold the client beyond
    // this function.
    const std::shared_ptr<const HttpClient> client = std::make_shared<CurlClient>();
    const std::string backend = engine().settings().text("backend");
    // Without a page of its own, the probe asks for the cloud's config below the backend address.
    KPXDataRequestUtils::setProbe({client},
                                  settingOr("probePage", urlBelow(backend, HttpCloud::kConfigName)));
    // Captures copies, so the factory can run after this function has returned.
    root.add<GCCloud>([client, backend] { return std::make_unique<HttpCloud>(client, backend); });
    root.add<GCAssets>();
    root.add<GCApi>();
    root.add<GCLoader>();
    root.add<KPXFeedback>(client, settingOr("feedbackHost", backend));
}

}  // namespace

void addLocalServices(Node& root) {
    // Templates are registered under the names by which the privacy notice and the promotion panel
    // are known elsewhere.
    engine().templates().add(KPXAdsPrivacyUI::kName, buildPrivacyNotice);
    engine().templates().add(KPXOurAds::pathToAdsInResources, buildPromotionPanel);

    root.add<GCPermissions>([] { return std::make_unique<LocalTrackingPrompt>(); });
    root.add<GCAnalytics>([] { return inSaveFolder<AnalyticsFile>(); });
    // Passed as a plain function: the profile's path is worked out when the module is made.
    root.add<GCGameCenter>(makeGameServices);
    root.add<GCLocalNotifications>([] { return inSaveFolder<NotificationFile>(); });
    root.add<GCShare>([] { return Screenshots{}.take(engine()); });
    root.addChild("OurAds").add<VelqoOurAdsPanel>();
    KPXLibBridge::setRatingHelper([] { return std::make_unique<LocalRatingDialog>(); });
    addNetworkServices(root);
}

}  // namespace ombrila
