#pragma once

#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
struct Response;
}  // namespace httplib

namespace ombrila {

/// A web server on the loopback interface. A path that it was told nothing of is a 404.
class TestServer {
public:
    struct Reply {
        enum class Delivery {
            Whole,
            /// Half of the promised bytes, and then the connection closes.
            CutOff,
            /// The body again and again, with no length given.
            Endless,
            /// Nothing, for as long as the server lives.
            Never,
        };

        std::string body;
        int status = 200;
        Delivery delivery = Delivery::Whole;
        std::string location;
    };

    struct Request {
        struct Field {
            std::string content;
            std::string fileName;
            std::string contentType;
        };

        std::string path;
        std::map<std::string, std::string> query;
        std::map<std::string, Field> form;
    };

    TestServer();
    ~TestServer();

    std::string url(const std::string& path = {}) const;
    void serve(const std::string& path, Reply reply);
    std::vector<Request> requests() const;
    /// The paths asked for that begin so, in order.
    std::vector<std::string> pathsBelow(const std::string& start) const;
    /// Blocks until that many requests have arrived in all.
    void awaitRequests(std::size_t count);

private:
    void warmUp();
    void answer(Request request, httplib::Response& response);

    std::unique_ptr<httplib::Server> server_;
    int port_ = 0;
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::map<std::string, Reply> replies_;
    std::vector<Request> requests_;
    bool isClosing_ = false;
    bool isWarm_ = false;
    std::jthread listener_;
};

}  // namespace ombrila
