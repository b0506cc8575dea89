/*
 * Uploads the log files one after another, with the player's words in each form. A worker thread
 * posts the form and fills a shared result; afterwards the result is noted, and either the next
 * file starts or the whole upload ends. The working flag admits one upload at a time, and the
 * error flag carries a failure to the step that decides.
 */
#include "services/net/feedback.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/base/files.h"
#include "framework/core/files/files_utils.h"
#include "framework/core/game_settings.h"
#include "framework/core/kpx.h"
#include "framework/core/utils/utils.h"
#include "services/net/url.h"

namespace ombrila {
namespace {

constexpr HttpLimits kUploadLimits{.timeout = std::chrono::seconds{30}, .maxBytes = 65'536};

}  // namespace

std::string SimpleFeedbackObject::toJson() const {
    // The replace handler substitutes invalid UTF-8 in the player's text, where the default one
    // would throw.
    return Json{{"userDesc", userDesc}}.dump(-1, ' ', false, Json::error_handler_t::replace);
}

KPXFeedback::KPXFeedback(std::shared_ptr<const HttpClient> client, std::string host)
    : client_(std::move(client)), host_(std::move(host)) {}

void KPXFeedback::sendFeedback(const OnFeedbackDelegate& feedback, OnFeedbackFinishedDelegate finished) {
    if (isWorking) {
        if (finished) finished(false);
        return;
    }
    finishDel = std::move(finished);
    uniqueID = KPXUtils::getUniqueID();
    fullDescription = getText(feedback);
    onClickedStartExporting();
}

std::string KPXFeedback::getText(const OnFeedbackDelegate& feedback) {
    return fmt::format(
        "<b>AUTO FEEDBACK INFORMATIONS:</b><br><br>Android Game Version\n<br>Resolution: {}x{}"
        "<br><br>Auto added information.<br><br><br><b>USER FEEDBACK:</b><br>{}",
        KPXUtils::getWidth(), KPXUtils::getHeight(), feedback ? feedback() : "");
}

void KPXFeedback::onClickedStartExporting() {
    // Offline the test stops before the exchange, so the flag stays clear and a later attempt can
    // begin.
    if (!KPXGameSettings::isInternet || std::exchange(isWorking, true)) return;
    KPXUtils::updateTime(1);
    reccUpload(0);
}

void KPXFeedback::reccUpload(std::size_t number) {
    // Both lists are read at the same index, so they must be equally long. With one file, upload 0
    // leads to a call with 1, which reports success.
    if (number >= savesArrayPath.size()) return finish(true);
    uploadFile(savesArrayPath[number], extensionsArrayFiles[number],
               [this, number] { isError ? finish(false) : reccUpload(number + 1); });
}

void KPXFeedback::uploadFile(const std::string& name, const std::string& extension, Action end) {
    KPX::i("UPLOADING: " + name + " " + extension);
    const std::string url = fmt::format(
        "{}?game={}&id={}&version={}", urlBelow(host_, "FEEDBACK/uploadLogV2.php"),
        KPX::escapeURL(KPX::gameName()), KPX::escapeURL(uniqueID), KPX::escapeURL(KPX::getGameVersion()));
    KPXFilesUtils::addBeforeSending();
    // An unreadable file is sent as empty content, so the player's words still go out.
    const std::vector<FormField> form{
        {.name = "userDesc", .content = SimpleFeedbackObject{fullDescription}.toJson()},
        {.name = "file",
         .content = readFile(KPXFilesUtils::pathOf(name)).value_or(""),
         .fileName = name,
         .contentType = "text/xml"},
    };
    KPX::d("URL: " + url);

    const auto answer = std::make_shared<HttpResult>();
    // The worker captures copies and the shared result, not this object, so it does not touch the
    // component's fields.
    upload_ = KPXThread::onStart(
        *this, [client = client_, url, form, answer] { *answer = client->post(url, form, kUploadLimits); },
        [this, url, answer, end = std::move(end)] {
            // Sets the error flag that `end` reads, so it has to come first.
            noteAnswer(url, *answer);
            end();
        });
}

void KPXFeedback::noteAnswer(const std::string& url, const HttpResult& answer) {
    KPX::d("We have a response!!! " + url);
    isError = !answer.succeeded();
    isError ? KPX::e(answer.error) : KPX::d(answer.body);
}

void KPXFeedback::finish(bool success) {
    // The state is cleared and the callback taken out before it is called, so it may start another
    // upload at once.
    stopWorking();
    if (const auto finished = std::exchange(finishDel, {})) finished(success);
}

void KPXFeedback::stopWorking() {
    if (const auto upload = std::exchange(upload_, {})) upload->Abort();
    isWorking = false;
    isError = false;
}

}  // namespace ombrila
