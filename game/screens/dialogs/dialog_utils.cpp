/*
 * Shows the game's message dialogs and decides when to ask for a rating. The functions that show a
 * message queue a task for the main thread, which prepares the shared DialogUI and shows it, so a
 * later message takes the place of an earlier one. The rating request first checks the days since
 * the last one, and runs its callback at once if it is too early.
 */
#include "game/screens/dialogs/dialog_utils.h"

#include <algorithm>

#include "framework/core/game_settings.h"
#include "framework/core/utils/utils.h"
#include "framework/ui/text/localization.h"
#include "game/model/gc.h"
#include "game/screens/dialogs/dialog_ui.h"
#include "services/game/analytics.h"
#include "services/rating/rating.h"

namespace ombrila {

// Adapts an action to a panel's callback by dropping the button's type. An empty action gives a
// callback that does nothing.
OnClosePanel ignoringResult(Action action) {
    return [action = std::move(action)](KPXButtonType) {
        if (action) action();
    };
}

namespace DialogUtils {
namespace {

constexpr const char* kTitleOK = "dialogui_btn_ok";
constexpr const char* kRateLastShown = "rateDialogLastShown";
// Below any day of the year, so a first request counts as long ago: on day 1 the distance is 1 +
// 10 = 11.
constexpr int kNeverShown = -10;
constexpr int kDaysInYear = 365;

/// Both are days of the year, so a smaller number today means that New Year lies between them.
int daysBetween(int earlier, int today) {
    // A damaged preference can be any number.
    earlier = std::clamp(earlier, kNeverShown, kDaysInYear + 1);
    // Day 360 to day 5 gives 5 + 365 - 360 = 10. The larger of 365 and the earlier day serves leap
    // years: from day 366 to day 1 it gives 1, where a fixed 365 would give 0.
    return today >= earlier ? today - earlier : today + std::max(kDaysInYear, earlier) - earlier;
}

void askForRate(const Action& end) {
    KPXAnalytics::trackIfPresent("asking_for_rate");
    if (KPXUtils::isEditor()) {
        // In the editor a plain message takes the request's place, so no answer is recorded and
        // the callback runs when it closes.
        return showDialogOK("HERE WILL BE ASKING USER FOR A RATE!!", ignoringResult(end));
    }

    const auto onAnswered = [end](bool hasRated) {
        // Set for either answer; hasRated only chooses which event is tracked.
        GC::game()->wasRateClicked = true;
        GC::save();
        KPXAnalytics::trackIfPresent(hasRated ? "click_ok_rate" : "click_no_rate");
        end();
    };
    GC::game()->updateLastShowRateDialogDate();
    // The callback is passed twice: within onAnswered, and alone as the second argument, a way to
    // finish that records no answer.
    KPXLibBridge::onRateApplication(onAnswered, end);
}

std::string titleOf(const KPXDialogConfig::KPXButton& button) {
    // The fallback is the OK title for the second button too, so a No needs a title of its own.
    return button.title.empty() ? KPXLoc::Get(kTitleOK) : button.title;
}

}  // namespace

void showDialogOK(std::string message, OnClosePanel callback) {
    // The task owns the message and the callback, since it may run after this function has
    // returned. The titles are looked up when it runs.
    KPX::runOnMain([message = std::move(message), callback = std::move(callback)] {
        DialogUI::getDialogOK(message, callback, KPXLoc::Get(kTitleOK)).onShow();
    });
}

void showIllustrated(std::string sprite, std::string message, OnClosePanel callback) {
    KPX::runOnMain(
        [sprite = std::move(sprite), message = std::move(message), callback = std::move(callback)] {
            DialogUI::getDialogOK(message, callback, KPXLoc::Get(kTitleOK)).illustrate(sprite).onShow();
        });
}

bool isMessageDialogFree() {
    const KPXGuiPanelInterface* dialog = KPX::findUI("DialogUI");
    // A dialog that is not found counts as free. One that is found must be neither working nor
    // active.
    return !dialog || (!dialog->isWorking() && !dialog->node().isActive());
}

void showDialogYesNo(std::string message, OnClosePanel callback) {
    KPX::runOnMain([message = std::move(message), callback = std::move(callback)] {
        DialogUI::getDialogOKNO(message, callback, KPXLoc::Get(kTitleOK), KPXLoc::Get("dialogui_btn_no"))
            .onShow();
    });
}

void showDialogFor(KPXDialogConfig config) {
    // An empty list gets one default button, which shows the OK title and has no action; without
    // it, front() below would have nothing to return.
    if (config.buttons.empty()) config.buttons.emplace_back();
    KPX::runOnMain([config = std::move(config)] {
        const auto& buttons = config.buttons;
        // Keeps its own copy of the buttons, because the config belongs to the task and the answer
        // comes later. DialogOK runs the first button's action, another result the second's;
        // buttons after the second are not used.
        const auto runAction = [buttons](KPXButtonType result) {
            const auto& tapped = result == KPXButtonType::DialogOK ? buttons.front() : buttons.at(1);
            if (tapped.clickAction) tapped.clickAction();
        };
        if (buttons.size() == 1) {
            DialogUI::getDialogOK(config.message, runAction, titleOf(buttons[0])).onShow();
        } else {
            DialogUI::getDialogOKNO(config.message, runAction, titleOf(buttons[0]), titleOf(buttons[1]))
                .onShow();
        }
    });
}

void showNoInternetDialog() {
    // Before the game has started the message is dropped, not kept for later.
    if (!KPXGameSettings::isGameStarted) return;
    KPX::runOnMain([] {
        const std::string message = KPXLoc::Get(GC::localize_global_no_internet_connection);
        DialogUI::getDialogOK(message, {}, KPXLoc::Get(kTitleOK)).illustrate("icon_offline").onShow();
    });
}

void showDialogClaimForWinUI(OnClosePanel callback) {
    KPX::runOnMain([callback = std::move(callback)] {
        const std::string message = KPXLoc::Get("global_dialog_received_reward_300");
        DialogUI::getDialogOK(message, callback, KPXLoc::Get("winui_claim_reword"))
            .illustrate("gift")
            .onShow();
    });
}

void showRateAppDialog(Action endCallback) {
    // Replaced by an empty function, because the code below calls the callback without testing it,
    // and calling an empty one would throw.
    if (!endCallback) endCallback = [] {};
    const int today = KPXUtils::getTodaysDay();
    const int daysSinceLast = daysBetween(KPX::settingsGet(kRateLastShown, kNeverShown), today);
    if (daysSinceLast < GameData::Data_afterHowManyDaysAgainRateDialog) return endCallback();

    // Saved before the request appears, so one that is never answered also starts the wait anew.
    KPX::settingsSave(kRateLastShown, today);
    KPX::i("Showing ask for rate dialog!");
    KPX::runOnMain([end = std::move(endCallback)] { askForRate(end); });
}

}  // namespace DialogUtils

}  // namespace ombrila
