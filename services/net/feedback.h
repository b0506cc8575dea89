#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "framework/core/jobs/thread.h"
#include "services/net/http_client.h"

namespace ombrila {

/// Gives the player's own words.
using OnFeedbackDelegate = std::function<std::string()>;
using OnFeedbackFinishedDelegate = std::function<void(bool success)>;

struct SimpleFeedbackObject {
    std::string userDesc;

    std::string toJson() const;
};

/// Uploads the log, with what the player has to say about it.
class KPXFeedback : public Component {
public:
    KPXFeedback(std::shared_ptr<const HttpClient> client, std::string host);

    /// `finished` runs on the main thread once the server has answered or failed to. Offline
    /// nothing is sent and nothing reported; during another upload it is told false at once.
    void sendFeedback(const OnFeedbackDelegate& feedback, OnFeedbackFinishedDelegate finished);
    static std::string getText(const OnFeedbackDelegate& feedback);
    void onClickedStartExporting();
    /// Gives up the upload, without a report.
    void stopWorking();

private:
    void reccUpload(std::size_t number);
    void uploadFile(const std::string& name, const std::string& extension, Action end);
    void noteAnswer(const std::string& url, const HttpResult& answer);
    void finish(bool success);

    std::shared_ptr<const HttpClient> client_;
    std::string host_;
    KPXThread::Ptr upload_;
    std::vector<std::string> savesArrayPath{"log.log"};
    std::vector<std::string> extensionsArrayFiles{"log"};
    bool isWorking = false;
    bool isError = false;
    std::string fullDescription;
    std::string uniqueID;
    OnFeedbackFinishedDelegate finishDel;
};

}  // namespace ombrila
