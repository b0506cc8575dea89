#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "services/net/http_client.h"

namespace ombrila {

/// A client that gives every page the same short time to answer.
struct TimeoutWebClient {
    std::shared_ptr<const HttpClient> client;
    std::chrono::milliseconds timeout{3000};

    bool opens(const std::string& url) const { return client && client->opens(url, timeout); }
};

/// Finds out whether the game is online, by opening one page. The checks block, and any thread
/// may make them.
class KPXDataRequestUtils {
public:
    /// Called while the scene is assembled. Without a probe a check changes nothing.
    static void setProbe(TimeoutWebClient client, std::string page);

    static bool getHtmlFromUrl();
    /// Updates `isInternet`, unless a check is running or the game is in the background.
    static void checkInternetConnection();
    static void forceCheckInternetConnection();
};

}  // namespace ombrila
