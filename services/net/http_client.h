#pragma once

#include <chrono>
#include <cstddef>
#include <string>
#include <vector>

namespace ombrila {

/// How a request ended: with the whole answer, or with the reason why there is none.
struct HttpResult {
    std::string body;
    std::string error;

    bool succeeded() const { return error.empty(); }
};

struct HttpLimits {
    /// For the whole request, from the look-up of the host to the last byte.
    std::chrono::milliseconds timeout;
    /// A longer answer fails as soon as it passes this.
    std::size_t maxBytes = 0;
};

/// One field of a multipart form; with a file name it is sent as a file.
struct FormField {
    std::string name;
    std::string content;
    std::string fileName;
    std::string contentType;
};

/// Blocking requests, which any thread may make. One on a worker fails soon after the worker is
/// asked to stop.
class HttpClient {
public:
    virtual ~HttpClient() = default;

    /// Whether the address is well formed and of a kind that this client reads.
    virtual bool canRead(const std::string& url) const = 0;
    /// Whether the page begins to arrive in time. The rest of it is not read.
    virtual bool opens(const std::string& url, std::chrono::milliseconds timeout) const = 0;
    virtual HttpResult get(const std::string& url, HttpLimits limits) const = 0;
    virtual HttpResult post(const std::string& url, const std::vector<FormField>& form,
                            HttpLimits limits) const = 0;
};

}  // namespace ombrila
