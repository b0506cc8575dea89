#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/base/handle.h"
#include "engine/machine/clock.h"
#include "services/net/http_client.h"

namespace ombrila {

/// One value of the remote configuration. All are kept as text.
struct RemoteValue {
    std::string text;

    /// 0 for anything but a whole number.
    std::int64_t asInteger() const;
    bool asBool() const { return text == "true" || text == "1"; }
};

using RemoteValues = std::map<std::string, std::string, std::less<>>;

enum class FetchStatus { Pending, Success, Failure };

/// Values that the maker can change without a new version of the game. Main thread only.
class RemoteConfig {
public:
    virtual ~RemoteConfig() = default;

    virtual void setDefaults(RemoteValues defaults) = 0;
    /// Asks the server, unless the last answer is younger than `cacheExpiration`. `done` runs
    /// once, off the main thread.
    virtual void fetch(std::chrono::seconds cacheExpiration, Action done) = 0;
    virtual FetchStatus lastFetchStatus() const = 0;
    virtual CalendarTime lastFetchTime() const = 0;
    /// Puts the fetched values in force, for this run and the later ones.
    virtual void activate() = 0;
    /// The value in force, else the default, else an empty one.
    virtual RemoteValue value(std::string_view key) const = 0;
};

/// The maker's server: a configuration and a store of files. Callbacks run once, off the main thread.
class CloudBackend {
public:
    virtual ~CloudBackend() = default;

    /// `done` is told what keeps the back end from working, or an empty text when it is available.
    virtual void checkDependencies(std::function<void(const std::string& problem)> done) = 0;
    virtual RemoteConfig& remoteConfig() = 0;
    /// Reads the file at `path` below the store's address. Any thread may call it.
    virtual void readFile(const std::string& storageUrl, const std::string& path, std::size_t maxBytes,
                          std::function<void(const HttpResult&)> done) = 0;
};

}  // namespace ombrila
