#include "tests/support/test_server.h"

#include <stdexcept>

#include <httplib.h>

namespace ombrila {
namespace {

constexpr const char* kContentType = "application/octet-stream";
/// Asked for once by the server itself, and not recorded.
constexpr const char* kWarmUpPath = "/.warm-up";

TestServer::Request recordOf(const httplib::Request& request) {
    TestServer::Request record{request.path, {request.params.begin(), request.params.end()}};
    for (const auto& [name, part] : request.files) {
        record.form[name] = {part.content, part.filename, part.content_type};
    }
    return record;
}

}  // namespace

TestServer::TestServer() : server_(std::make_unique<httplib::Server>()) {
    const auto handle = [this](const httplib::Request& request, httplib::Response& response) {
        answer(recordOf(request), response);
    };
    server_->Get(".*", handle).Post(".*", handle);
    port_ = server_->bind_to_any_port("127.0.0.1");
    listener_ = std::jthread([this] { server_->listen_after_bind(); });
    // A server that is not yet running would miss its stop.
    while (!server_->is_running()) std::this_thread::yield();
    warmUp();
}

/// The library sets up some of its statics while it handles its first request, and its threads
/// then take them without a lock that the thread sanitizer can see. Once this thread has heard of
/// that first request under the mutex, whatever it starts later sees them set up.
void TestServer::warmUp() {
    if (!httplib::Client{"127.0.0.1", port_}.Get(kWarmUpPath)) {
        // Without this, the listening thread would keep the constructor from ever ending.
        server_->stop();
        throw std::runtime_error("the test server does not answer its first request");
    }
    // Its handler has set the flag before it answered; the lock makes that seen here.
    std::unique_lock lock{mutex_};
    changed_.wait(lock, [this] { return isWarm_; });
}

TestServer::~TestServer() {
    {
        const std::lock_guard lock{mutex_};
        isClosing_ = true;
    }
    changed_.notify_all();
    server_->stop();
}

std::string TestServer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

void TestServer::serve(const std::string& path, Reply reply) {
    const std::lock_guard lock{mutex_};
    replies_[path] = std::move(reply);
}

std::vector<TestServer::Request> TestServer::requests() const {
    const std::lock_guard lock{mutex_};
    return requests_;
}

std::vector<std::string> TestServer::pathsBelow(const std::string& start) const {
    std::vector<std::string> paths;
    for (const Request& request : requests()) {
        if (request.path.starts_with(start)) paths.push_back(request.path);
    }
    return paths;
}

void TestServer::awaitRequests(std::size_t count) {
    std::unique_lock lock{mutex_};
    changed_.wait(lock, [&] { return requests_.size() >= count; });
}

void TestServer::answer(Request request, httplib::Response& response) {
    std::unique_lock lock{mutex_};
    if (request.path == kWarmUpPath) {
        isWarm_ = true;
        changed_.notify_all();
        return;
    }
    const Reply reply = replies_.contains(request.path) ? replies_.at(request.path) : Reply{.status = 404};
    requests_.push_back(std::move(request));
    changed_.notify_all();

    response.status = reply.status;
    if (!reply.location.empty()) response.set_header("Location", reply.location);
    const std::string& body = reply.body;
    switch (reply.delivery) {
        case Reply::Delivery::Whole: response.set_content(body, kContentType); break;
        case Reply::Delivery::CutOff:
            response.set_content_provider(body.size() * 2, kContentType,
                                          [body](std::size_t, std::size_t, httplib::DataSink& sink) {
                                              sink.write(body.data(), body.size());
                                              return false;
                                          });
            break;
        case Reply::Delivery::Endless:
            response.set_chunked_content_provider(kContentType, [body](std::size_t, httplib::DataSink& sink) {
                return sink.write(body.data(), body.size());
            });
            break;
        case Reply::Delivery::Never: changed_.wait(lock, [this] { return isClosing_; }); break;
    }
}

}  // namespace ombrila
