#pragma once

#include "services/net/http_client.h"

namespace ombrila {

/// Reads http:, https: and file: addresses, and posts to the first two. Certificates are verified,
/// and a redirect cannot lead to a file.
class CurlClient final : public HttpClient {
public:
    bool canRead(const std::string& url) const override;
    bool opens(const std::string& url, std::chrono::milliseconds timeout) const override;
    HttpResult get(const std::string& url, HttpLimits limits) const override;
    HttpResult post(const std::string& url, const std::vector<FormField>& form,
                    HttpLimits limits) const override;
};

}  // namespace ombrila
