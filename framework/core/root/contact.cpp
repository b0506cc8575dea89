/*
 * Escapes text for URLs and opens a mailto link to support whose body already holds the device and
 * game details.
 */
#include <curl/curl.h>
#include <fmt/format.h>

#include "engine/base/owned.h"
#include "engine/engine.h"
#include "framework/core/kpx.h"

namespace ombrila {

std::string KPX::escapeURL(std::string_view text) {
    // libcurl takes a length of 0 to mean a C string.
    if (text.empty()) return {};
    // Memory from curl_easy_escape must go back through curl_free; its null on failure becomes an
    // empty text.
    const Owned<char, curl_free> escaped{
        curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size()))};
    return escaped ? escaped.get() : "";
}

bool KPX::sendContactUsEmail(std::string_view title, const std::string& emailSupport) {
    Device& device = engine().device();
    // Eight line breaks leave the player room to write above the details.
    const std::string roomToWrite(8, '\n');
    const std::string body = fmt::format(
        "{}Developer Info\nDevice Model: {}\nSystem: {}\nLang: {}\nVersion: {}\nResSize: {}x{}\n\n",
        roomToWrite, device.model, device.operatingSystem, country(), getGameVersion(), device.screen.width,
        device.screen.height);
    // Title and body are escaped because a raw '&' would end the field early: "a&b" becomes
    // "a%26b".
    return device.openLink("mailto:" + emailSupport + "?subject=" + escapeURL(title) +
                           "&body=" + escapeURL(body));
}

}  // namespace ombrila
