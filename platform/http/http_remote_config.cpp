/*
 * Fetches, keeps and serves the remote configuration. A worker fills a Fetch with the answer,
 * which changes nothing until activate moves it into active_ and saves it, so values do not shift
 * in the middle of a session. The constructor loads the saved copy, which stays in force until a
 * newer answer is activated.
 */
#include "platform/http/http_remote_config.h"

#include <atomic>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/base/files.h"
#include "engine/engine.h"
#include "framework/core/data/json_text.h"
#include "framework/core/kpx.h"
#include "framework/core/log/attempt.h"

namespace ombrila {
namespace {

/// A copy of a configuration of a few kilobytes.
constexpr std::size_t kLargestKeptConfiguration = std::size_t{1} << 20U;

/// Throws unless the text is a JSON object.
nlohmann::json parseObject(const std::string& text) {
    // Comes before the parse, so that text nested too deeply is refused before a tree is built
    // from it.
    requireShallowJson(text);
    auto parsed = nlohmann::json::parse(text);
    if (!parsed.is_object()) throw std::runtime_error("It is not a JSON object");
    return parsed;
}

// From {"a": "x", "b": 3, "c": null} come a = "x" and b = "3". The null is left out, so a lookup
// of c falls through to the defaults.
RemoteValues valuesOf(const nlohmann::json& object) {
    RemoteValues values;
    for (const auto& [key, value] : object.items()) {
        if (!value.is_null()) values[key] = value.is_string() ? value.get<std::string>() : value.dump();
    }
    return values;
}

std::filesystem::path keptFile() {
    return engine().saveFolder() / HttpRemoteConfig::kFileName;
}

}  // namespace

/// Filled by the worker, which sets the status last.
struct HttpRemoteConfig::Fetch {
    std::optional<Answer> answer;
    // Atomic, because another thread polls it. The answer may be read only once this says Success,
    // as the worker is then done writing it.
    std::atomic<FetchStatus> status = FetchStatus::Pending;

    // Turns every standard exception into a Failure, so that the worker still gets to call done.
    void read(const HttpResult& result) {
        try {
            if (!result.succeeded()) throw std::runtime_error(result.error);
            answer = Answer{valuesOf(parseObject(result.body)), engine().clock().calendar()};
            status = FetchStatus::Success;
        } catch (const std::exception& error) {
            KPX::e(std::string("The remote configuration could not be fetched: ") + error.what());
            status = FetchStatus::Failure;
        }
    }
};

HttpRemoteConfig::HttpRemoteConfig(std::shared_ptr<const HttpClient> client, std::string url,
                                   std::chrono::milliseconds timeout)
    : client_(std::move(client)), url_(std::move(url)), limits_{timeout, kMaxBytes} {
    loadActive();
}

void HttpRemoteConfig::fetch(std::chrono::seconds cacheExpiration, Action done) {
    // A fresh object for each fetch: a slower, older request goes on filling its own, which is no
    // longer looked at.
    lastFetch_ = std::make_shared<Fetch>();
    if (isYoungerThan(cacheExpiration)) {
        // Success without an answer means that the active values are still good, and activate then
        // does nothing. Even here done runs on a worker, so callers meet the same thread in both
        // cases.
        lastFetch_->status = FetchStatus::Success;
        engine().workers().start(std::move(done));
        return;
    }
    engine().workers().start(
        [client = client_, url = url_, limits = limits_, fetch = lastFetch_, done = std::move(done)] {
            fetch->read(client->get(url, limits));
            done();
        });
}

// With an age of 3600 s, an answer 1000 s old is young and one exactly 3600 s old is not. An age
// of 0 therefore forces a request.
bool HttpRemoteConfig::isYoungerThan(std::chrono::seconds age) const {
    const CalendarTime now = engine().clock().calendar();
    // An answer from the future means that the calendar was set back.
    return now - age < active_.fetchedAt && active_.fetchedAt <= now;
}

FetchStatus HttpRemoteConfig::lastFetchStatus() const {
    return lastFetch_ ? lastFetch_->status.load() : FetchStatus::Pending;
}

void HttpRemoteConfig::activate() {
    if (lastFetchStatus() != FetchStatus::Success || !lastFetch_->answer) return;
    // Takes the answer out, so a second call finds none and does not save again.
    active_ = *std::exchange(lastFetch_->answer, std::nullopt);
    saveActive();
}

// Active values hide defaults of the same key; a key found in neither gives an empty RemoteValue.
RemoteValue HttpRemoteConfig::value(std::string_view key) const {
    for (const RemoteValues* values : {&active_.values, &defaults_}) {
        if (const auto found = values->find(key); found != values->end()) return {found->second};
    }
    return {};
}

void HttpRemoteConfig::loadActive() {
    const auto text = readFile(keptFile(), kLargestKeptConfiguration);
    if (!text) return;
    // Only a copy of what the server has, so a damaged one is fetched again.
    attempt("The kept remote configuration is damaged", [&] {
        const auto kept = parseObject(*text);
        const auto& wholeSeconds = kept.at("fetchedAt");
        // Values kept from another address are ignored, so a change of server does not carry the
        // old settings along.
        if (kept.at("source") != url_ || !wholeSeconds.is_number_integer()) return;
        const std::chrono::seconds fetchedAt{wholeSeconds.get<std::uint32_t>()};
        // Assigned only after the parts have been read, so an exception on the way leaves active_
        // untouched.
        active_ = {valuesOf(kept.at("values")), CalendarTime{fetchedAt}};
    });
}

// If the writing fails, the new values still hold for this run, and only the next start lacks
// them.
void HttpRemoteConfig::saveActive() const {
    attempt("The remote configuration could not be kept", [&] {
        const nlohmann::json kept{{"source", url_},
                                  {"fetchedAt", std::chrono::system_clock::to_time_t(active_.fetchedAt)},
                                  {"values", active_.values}};
        writeAtomically(keptFile(), kept.dump(2));
    });
}

}  // namespace ombrila
