/*
 * Carries out the requests of CurlClient with libcurl. Each read or post builds a Transfer, whose
 * constructor sets the options, and blocks the calling thread in run until there is a result; a
 * post adds its form with attach in between. The first option that fails is remembered in
 * setupError_, and run then reports it without sending anything. During the transfer receive
 * gathers the body up to maxBytes_, and perform watches for a stop of the worker.
 */
#include "platform/http/curl_client.h"

#include <array>

#include <curl/curl.h>
#include <fmt/format.h>

#include "engine/base/owned.h"
#include "engine/engine.h"

namespace ombrila {
namespace {

constexpr const char* kReadableSchemes = "http,https,file";
constexpr const char* kWebSchemes = "http,https";
constexpr long kMaxRedirects = 5;
constexpr long kFirstStatusAfterSuccess = 300;
/// The longest that a quit waits for a request.
constexpr int kStopCheckMs = 20;

bool isCurlReady() {
    // Initialised once, on first use, even if several threads arrive together. A failure is
    // remembered as well and not tried again.
    static const bool isReady = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    return isReady;
}

/// One request, from its options to its result.
class Transfer {
public:
    // If curl is not ready the handle is null, the first set fails, and run does not go on to
    // perform. Curl copies the strings it is given here, so the local userAgent may go, but it
    // keeps the addresses of errorText_ and of this object. A Transfer must therefore stay where
    // it was built.
    Transfer(const std::string& url, const char* schemes, HttpLimits limits)
        : easy_(isCurlReady() ? curl_easy_init() : nullptr), maxBytes_(limits.maxBytes) {
        const std::string userAgent = fmt::format("Ombrila/{}", Engine::applicationVersion());
        set(CURLOPT_URL, url.c_str());
        set(CURLOPT_USERAGENT, userAgent.c_str());
        set(CURLOPT_PROTOCOLS_STR, schemes);
        set(CURLOPT_REDIR_PROTOCOLS_STR, kWebSchemes);
        set(CURLOPT_FOLLOWLOCATION, 1L);
        set(CURLOPT_MAXREDIRS, kMaxRedirects);
        set(CURLOPT_SSL_VERIFYPEER, 1L);
        set(CURLOPT_SSL_VERIFYHOST, 2L);
        set(CURLOPT_FAILONERROR, 1L);
        set(CURLOPT_NOSIGNAL, 1L);
        set(CURLOPT_TIMEOUT_MS, static_cast<long>(limits.timeout.count()));
        // Or a request that has timed out or been stopped would still wait for a silent name server.
        set(CURLOPT_QUICK_EXIT, 1L);
        set(CURLOPT_ERRORBUFFER, errorText_.data());
        set(CURLOPT_WRITEFUNCTION, &Transfer::receive);
        set(CURLOPT_WRITEDATA, this);
    }

    // To be called before run. Curl copies names and contents, so the fields need to live only
    // during this call, while form_ must outlast the transfer.
    void attach(const std::vector<FormField>& fields) {
        form_.reset(curl_mime_init(easy_.get()));
        for (const FormField& field : fields) {
            curl_mimepart* part = curl_mime_addpart(form_.get());
            curl_mime_name(part, field.name.c_str());
            // The size is passed along, so content with zero bytes in it is sent whole.
            curl_mime_data(part, field.content.data(), field.content.size());
            if (!field.fileName.empty()) curl_mime_filename(part, field.fileName.c_str());
            if (!field.contentType.empty()) curl_mime_type(part, field.contentType.c_str());
        }
        set(CURLOPT_MIMEPOST, form_.get());
        // A redirect would turn the post into a read, whose success says nothing of the form.
        set(CURLOPT_FOLLOWLOCATION, 0L);
    }

    // Good for one call, since the body is moved out into the result.
    HttpResult run() {
        const CURLcode code = setupError_ == CURLE_OK ? perform() : setupError_;
        long status = 0;
        curl_easy_getinfo(easy_.get(), CURLINFO_RESPONSE_CODE, &status);

        // Checked before the curl code, so that a 404 is reported by its number. It also catches a
        // redirected post, where curl sees no error in a 302. A redirect to a forbidden scheme
        // also leaves a status such as 302, but there curl's own message names the real cause.
        if (status >= kFirstStatusAfterSuccess && code != CURLE_UNSUPPORTED_PROTOCOL) {
            return {.error = fmt::format("The server answered with status {}", status)};
        }
        // An answer cut off for its size ends with a curl error, yet it proves that the address
        // gave something.
        hasBegun_ = code == CURLE_OK || isTooLarge_;
        if (isTooLarge_) return {.error = fmt::format("The answer is longer than {} bytes", maxBytes_)};
        if (code != CURLE_OK) return {.error = errorText_[0] ? errorText_.data() : curl_easy_strerror(code)};
        return {.body = std::move(body_)};
    }

    /// Whether a good answer came, even if it was not read to its end for its size.
    bool hasBegun() const { return hasBegun_; }

private:
    template <class Value>
    void set(CURLoption option, Value value) {
        if (setupError_ == CURLE_OK) setupError_ = curl_easy_setopt(easy_.get(), option, value);
    }

    /// Through a multi handle, since a plain perform would notice a stop only once a second.
    CURLcode perform() {
        const Owned<CURLM, curl_multi_cleanup> multi{curl_multi_init()};
        // This also covers a multi handle that could not be created, since curl refuses a null
        // one.
        if (curl_multi_add_handle(multi.get(), easy_.get()) != CURLM_OK) return CURLE_FAILED_INIT;

        int running = 0;
        // Runs until the transfer is done, the worker is asked to stop or curl reports an error.
        // The poll below returns early on traffic, so the 20 ms delay only the notice of a stop,
        // not the data.
        while (!Worker::stopRequested() && curl_multi_perform(multi.get(), &running) == CURLM_OK &&
               running > 0) {
            curl_multi_poll(multi.get(), nullptr, 0, kStopCheckMs, nullptr);
        }
        int queued = 0;
        const CURLMsg* end = curl_multi_info_read(multi.get(), &queued);
        // Only a finished transfer leaves a message. Without one the loop was broken off, which
        // counts as aborted. The code is copied before the handle is removed, because the message
        // does not outlive that.
        const CURLcode code = end ? end->data.result : CURLE_ABORTED_BY_CALLBACK;
        curl_multi_remove_handle(multi.get(), easy_.get());
        return code;
    }

    static std::size_t receive(char* bytes, std::size_t /*one*/, std::size_t count, void* transfer) {
        auto& self = *static_cast<Transfer*>(transfer);
        // The body never grows beyond the limit, so the subtraction cannot wrap around. With a
        // limit of 10 and 8 bytes held, a block of 3 exceeds the 2 left; the returned 0 differs
        // from the count, and curl breaks off.
        self.isTooLarge_ = count > self.maxBytes_ - self.body_.size();
        if (self.isTooLarge_) return 0;
        self.body_.append(bytes, count);
        return count;
    }

    // Before the handle, which points to them until it is released.
    std::array<char, CURL_ERROR_SIZE> errorText_{};
    Owned<curl_mime, curl_mime_free> form_;
    Owned<CURL, curl_easy_cleanup> easy_;
    CURLcode setupError_ = CURLE_OK;
    std::size_t maxBytes_;
    std::string body_;
    bool isTooLarge_ = false;
    bool hasBegun_ = false;
};

}  // namespace

bool CurlClient::canRead(const std::string& url) const {
    const Owned<CURLU, curl_url_cleanup> parsed{curl_url()};
    char* found = nullptr;
    // Without flags curl does not guess a scheme, so an address that lacks one is refused.
    if (!isCurlReady() || curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK ||
        curl_url_get(parsed.get(), CURLUPART_SCHEME, &found, 0) != CURLUE_OK) {
        return false;
    }
    // Curl allocated the text, and the view below points into it, so the owner has to live until
    // the comparison is done.
    const Owned<char, curl_free> owner{found};
    const std::string_view scheme = found;
    return scheme == "http" || scheme == "https" || scheme == "file";
}

bool CurlClient::opens(const std::string& url, std::chrono::milliseconds timeout) const {
    // With a limit of 0 the first byte of a body ends the transfer, so the address is tested
    // without loading the content. hasBegun counts that as a success, though the result of run is
    // an error.
    Transfer transfer{url, kReadableSchemes, {.timeout = timeout, .maxBytes = 0}};
    transfer.run();
    return transfer.hasBegun();
}

HttpResult CurlClient::get(const std::string& url, HttpLimits limits) const {
    return Transfer{url, kReadableSchemes, limits}.run();
}

HttpResult CurlClient::post(const std::string& url, const std::vector<FormField>& form,
                            HttpLimits limits) const {
    // Only web schemes here, since a form cannot be posted to a file.
    Transfer transfer{url, kWebSchemes, limits};
    transfer.attach(form);
    return transfer.run();
}

}  // namespace ombrila
