#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "platform/http/http_remote_config.h"
#include "services/cloud/cloud_backend.h"

namespace ombrila {

/// A cloud that is a folder, on this machine or on any static web server. Its "config.json" is
/// the remote configuration, and the files below it are the storage.
class HttpCloud final : public CloudBackend {
public:
    static constexpr const char* kConfigName = "config.json";
    static constexpr std::chrono::seconds kUsualTimeout{30};

    HttpCloud(std::shared_ptr<const HttpClient> client, std::string folderUrl,
              std::chrono::milliseconds timeout = kUsualTimeout);

    void checkDependencies(std::function<void(const std::string&)> done) override;
    RemoteConfig& remoteConfig() override { return remoteConfig_; }
    void readFile(const std::string& storageUrl, const std::string& path, std::size_t maxBytes,
                  std::function<void(const HttpResult&)> done) override;

private:
    std::shared_ptr<const HttpClient> client_;
    std::string folderUrl_;
    std::chrono::milliseconds timeout_;
    HttpRemoteConfig remoteConfig_;
};

}  // namespace ombrila
