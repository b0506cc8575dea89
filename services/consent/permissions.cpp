/*
 * Leads the player through the privacy notice and then the tracking question, and stores the
 * answer. showTermsOfPrivacy shows the notice if its preference isn't set, then asks through
 * TrackingPermission, which picks the editor's dialog, the Android rule, the platform's prompt or
 * the saved answer. These four ways end in the same callback, which saves the answer before it
 * runs the completion.
 */
#include "services/consent/permissions.h"

#include "framework/core/kpx.h"
#include "framework/core/save/savable_game_config.h"
#include "framework/core/utils/utils.h"
#include "services/analytics/analytics.h"
#include "services/consent/privacy_ui.h"

namespace ombrila {
namespace {

/// What a preference holds once its step has been taken.
constexpr int kTaken = 10;

bool wasTaken(const char* preference) {
    // A preference that was never saved reads as -1 and so counts as not taken; kTaken, 10, is
    // above 0.
    return KPX::settingsGet(preference, -1) > 0;
}

}  // namespace

void TrackingPermission::askForPermission(std::function<void(bool)> completition) {
    completitionDelegate = completition;
    auto answered = [completition = std::move(completition)](bool isAllowed) {
        updateTrackingSettings(isAllowed);
        if (completition) completition(isAllowed);
    };
    if (KPXUtils::isEditor()) {
        KPX::instance()->showYesNoDialog("Tracking", "Would you like to allow us to track you? [TEST]",
                                         answered);
    } else if (KPXUtils::isAndroid()) {
        // Android has no prompt: granted at the first ask, and from then on as it was saved.
        answered(!wasTaken(AdsTracking) || isGranted());
    } else if (prompt_) {
        prompt_->request(answered);
    } else {
        answered(isGranted());
    }
}

bool TrackingPermission::isGranted() const {
    return KPX::conf()->isTrackingEnabled;
}

void TrackingPermission::updateTrackingSettings(bool isAllowed) {
    KPX::settingsSave(AdsTracking, kTaken);
    KPX::conf()->isTrackingEnabled = isAllowed;
    // Analytics may be absent; the answer is already in the saved state by then.
    if (KPXAnalytics* analytics = KPXAnalytics::analytics()) analytics->updateTrackingStatus(isAllowed);
}

void TrackingPermission::revise(bool isAllowed) {
    if (prompt_) prompt_->revise(isAllowed);
    updateTrackingSettings(isAllowed);
}

bool KPXPermissions::canWeShowTermsOfPrivacy() {
    return !wasTaken(CanWeAskForTracking);
}

void KPXPermissions::showTermsOfPrivacy(Action completition) {
    const Action askForTracking = whileAlive(*this, [this, completition = std::move(completition)] {
        // The flow goes on after a refusal as well, so the answer is dropped here.
        askFor(KPXPermissionType::PermissionTrackingAds, [completition](bool) { completition(); });
    });
    if (!canWeShowTermsOfPrivacy()) return askForTracking();

    // Saved before the notice appears, so a session that ends with the notice still open doesn't
    // bring it up again.
    KPX::settingsSave(CanWeAskForTracking, kTaken);
    if (KPXAdsPrivacyUI* notice = KPXAdsPrivacyUI::create()) {
        notice->onShowWithResponse(askForTracking);
    } else {
        // When no panel can be created, the flow moves straight on to the question instead of
        // stopping.
        askForTracking();
    }
}

void KPXPermissions::askFor(KPXPermissionType type, std::function<void(bool)> completition) {
    if (type == KPXPermissionType::PermissionTrackingAds) {
        trackingPermission.askForPermission(std::move(completition));
    }
}

}  // namespace ombrila
