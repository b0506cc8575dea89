/*
 * Serves a cloud that is a plain folder behind an HttpClient. Both checkDependencies and readFile
 * hand their request to a worker and return at once, and done is called on that worker, not on the
 * caller's thread.
 */
#include "platform/http/http_cloud.h"

#include "engine/base/files.h"
#include "engine/engine.h"
#include "services/net/url.h"

namespace ombrila {

// The last initialiser reads the members, as the parameters have been moved from by then. This
// relies on client_ and folderUrl_ being declared before remoteConfig_.
HttpCloud::HttpCloud(std::shared_ptr<const HttpClient> client, std::string folderUrl,
                     std::chrono::milliseconds timeout)
    : client_(std::move(client)),
      folderUrl_(std::move(folderUrl)),
      timeout_(timeout),
      remoteConfig_(client_, urlBelow(folderUrl_, kConfigName), timeout) {}

void HttpCloud::checkDependencies(std::function<void(const std::string&)> done) {
    engine().workers().start([client = client_, url = folderUrl_, done = std::move(done)] {
        done(client->canRead(url) ? "" : "UnavailableInvalidAddress");
    });
}

void HttpCloud::readFile(const std::string& storageUrl, const std::string& path, std::size_t maxBytes,
                         std::function<void(const HttpResult&)> done) {
    const HttpLimits limits{timeout_, maxBytes};
    // Captures copies and not this, so the request may outlive the cloud.
    engine().workers().start([client = client_, storageUrl, path, limits, done = std::move(done)] {
        // Paths come from the server's own lists, and the storage may be a folder of this machine.
        done(staysInsideFolder(path) ? client->get(urlBelow(storageUrl, path), limits)
                                     : HttpResult{.error = "The path leads out of the storage"});
    });
}

}  // namespace ombrila
