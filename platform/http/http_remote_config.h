#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "services/cloud/cloud_backend.h"

namespace ombrila {

/// Reads the configuration from a JSON object at one address; a member that is no text is kept as
/// its JSON. The values in force are kept in the save folder.
class HttpRemoteConfig final : public RemoteConfig {
public:
    static constexpr const char* kFileName = "remote_config.json";
    static constexpr std::size_t kMaxBytes = 1'048'576;

    HttpRemoteConfig(std::shared_ptr<const HttpClient> client, std::string url,
                     std::chrono::milliseconds timeout);

    void setDefaults(RemoteValues defaults) override { defaults_ = std::move(defaults); }
    void fetch(std::chrono::seconds cacheExpiration, Action done) override;
    FetchStatus lastFetchStatus() const override;
    CalendarTime lastFetchTime() const override { return active_.fetchedAt; }
    void activate() override;
    RemoteValue value(std::string_view key) const override;

private:
    struct Answer {
        RemoteValues values;
        CalendarTime fetchedAt;
    };
    struct Fetch;

    bool isYoungerThan(std::chrono::seconds age) const;
    void loadActive();
    void saveActive() const;

    std::shared_ptr<const HttpClient> client_;
    std::string url_;
    HttpLimits limits_;
    RemoteValues defaults_;
    Answer active_;
    std::shared_ptr<Fetch> lastFetch_;
};

}  // namespace ombrila
