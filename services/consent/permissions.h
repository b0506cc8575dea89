#pragma once

#include <functional>
#include <memory>

#include "framework/core/singleton.h"
#include "services/consent/tracking_prompt.h"
#include "services/module_factory.h"

namespace ombrila {

enum class KPXPermissionType { PermissionTrackingAds = 0, PermissionNotification = 1 };

class KPXPermissionBase {
public:
    virtual ~KPXPermissionBase() = default;

    virtual void askForPermission(std::function<void(bool)> completition) = 0;
    virtual bool isGranted() const = 0;
};

/// The player's consent to tracking, which is kept in the saved state.
class TrackingPermission final : public KPXPermissionBase {
public:
    /// The preference that tells that an answer was stored.
    static constexpr const char* AdsTracking = "adsTracking";

    explicit TrackingPermission(std::unique_ptr<TrackingPrompt> prompt) : prompt_(std::move(prompt)) {}

    void askForPermission(std::function<void(bool)> completition) override;
    bool isGranted() const override;
    static void updateTrackingSettings(bool isAllowed);
    /// Also tells the prompt, whose kept answer would otherwise win at the next session.
    void revise(bool isAllowed);

    /// The last completion given.
    std::function<void(bool)> completitionDelegate;

private:
    std::unique_ptr<TrackingPrompt> prompt_;
};

/// Takes each session through the privacy notice, the first time, and the tracking question.
class KPXPermissions : public KPXSingletonBase<KPXPermissions> {
public:
    /// The preference that tells that the notice was shown.
    static constexpr const char* CanWeAskForTracking = "canWeAskForTracking";

    /// Without a prompt the saved answer stands, on the platforms that would ask.
    explicit KPXPermissions(const ModuleFactory<TrackingPrompt>& makePrompt = {})
        : trackingPermission(makePrompt ? makePrompt() : nullptr) {}

    static KPXPermissions* permissions() { return Instance(); }
    static bool canWeShowTermsOfPrivacy();

    void showTermsOfPrivacy(Action completition);
    /// Only tracking can be asked for; with any other type the completion never runs.
    void askFor(KPXPermissionType type, std::function<void(bool)> completition);
    /// For a switch in the settings.
    void reviseTracking(bool isAllowed) { trackingPermission.revise(isAllowed); }

protected:
    void attachBase() override {}

private:
    TrackingPermission trackingPermission;
    /// No flow asks for notifications, so it is never set.
    std::unique_ptr<KPXPermissionBase> notificationPermission;
};

}  // namespace ombrila
