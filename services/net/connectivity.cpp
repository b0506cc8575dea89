/*
 * Finds out whether the game is online by opening the probe page, and publishes the result in
 * shared settings flags, one of which keeps ordinary checks from overlapping.
 */
#include "services/net/connectivity.h"

#include "engine/base/run_end.h"
#include "framework/core/game_settings.h"
#include "framework/core/kpx.h"

namespace ombrila {
namespace {

// Written only while no worker runs.
TimeoutWebClient probeClient;
std::string probePage;
const OnRunEnd forgetProbe{[] { KPXDataRequestUtils::setProbe({}, {}); }};

}  // namespace

void KPXDataRequestUtils::setProbe(TimeoutWebClient client, std::string page) {
    probeClient = std::move(client);
    probePage = std::move(page);
}

bool KPXDataRequestUtils::getHtmlFromUrl() {
    return probeClient.opens(probePage);
}

void KPXDataRequestUtils::checkInternetConnection() {
    // The background test comes first: were the flag set before it, a call in the background would
    // leave it set and block later checks.
    if (KPXGameSettings::isInBackground || KPXGameSettings::isChecking.exchange(true)) return;
    forceCheckInternetConnection();
}

void KPXDataRequestUtils::forceCheckInternetConnection() {
    KPXGameSettings::isChecking = true;
    // Without a client the old value is written back.
    const bool isOnline = probeClient.client ? getHtmlFromUrl() : KPXGameSettings::isInternet.load();
    KPXGameSettings::isInternet = isOnline;
    KPX::i("Internet status - " + textForm(isOnline));
    KPXGameSettings::isChecking = false;
}

}  // namespace ombrila
