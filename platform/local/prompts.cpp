/*
 * Puts two yes-or-no questions on cards of the PlatformDialog. The tracking prompt shows its card
 * only while the settings hold no answer; a press saves the answer first and then reports it, and
 * later requests are answered straight from the settings. The rating dialog saves nothing and is
 * shown only once at a time.
 */
#include "platform/local/prompts.h"

#include "engine/engine.h"
#include "framework/core/kpx.h"
#include "platform/local/platform_dialog.h"
#include "services/dialog_parts.h"

namespace ombrila {
namespace {

constexpr const char* kRatingName = "RatingDialog";
// Differs from the stored 0 for no and 1 for yes, so a setting that was never saved is not taken
// for a refusal.
constexpr int kNotAsked = -1;
constexpr int kStarCount = 5;
constexpr float kStarSize = 84;
constexpr float kStarPitch = 96;

// Either button closes the card before its action runs. Passing the secondary colours for yes
// makes both buttons look alike.
void addYesAndNo(PlatformDialog& dialog, Node& card, const theme::ButtonColors& yesColors, Action yes,
                 Action no) {
    Node& row = kit::buttonRow(card);
    dialog.closeWith(kit::button(row, "btnNO", theme::secondary, {}, {kit::key("global_dialog_no")}),
                     std::move(no));
    dialog.closeWith(kit::button(row, "btnYES", yesColors, {}, {kit::key("global_dialog_yes")}),
                     std::move(yes));
}

void addStars(Node& card) {
    for (int index = 0; index < kStarCount; ++index) {
        // Centres the row: five stars at a pitch of 96 stand at -192, -96, 0, 96 and 192.
        const float x = static_cast<float>(2 * index - (kStarCount - 1)) * kStarPitch / 2;
        kit::image(card, "star", "star", {anchor::top, {x, -kEmblemCentre}, Vec2{kStarSize}});
    }
}

}  // namespace

void LocalTrackingPrompt::request(std::function<void(bool)> answered) {
    if (const int kept = KPX::settingsGet(kAnswerPreference, kNotAsked); kept != kNotAsked) {
        return answered(kept == 1);
    }
    // The outer lambda may borrow `answered`, as it runs before request returns. The action it
    // makes must hold a copy, because the press comes later.
    const auto answer = [&answered](bool isAllowed) -> Action {
        return [answered, isAllowed] {
            KPX::settingsSave(kAnswerPreference, isAllowed ? 1 : 0);
            answered(isAllowed);
        };
    };
    PlatformDialog::show("TrackingPrompt", {.height = 740, .title = kit::key("tracking_title")},
                         [&](PlatformDialog& dialog, Node& card) {
                             addEmblem(card, "icon_tracking", theme::blue);
                             addMessageBelowEmblem(card, "tracking_question");
                             addYesAndNo(dialog, card, theme::secondary, answer(true), answer(false));
                         });
}

void LocalTrackingPrompt::revise(bool isAllowed) {
    // Uses the setting that request reads, so the next request reports this answer without a card.
    KPX::settingsSave(kAnswerPreference, isAllowed ? 1 : 0);
}

void LocalRatingDialog::onRateApp(Action rated, Action declined, Action failed) {
    // The open card keeps its own actions; only the new request fails.
    if (engine().scene().platformLayer().find(kRatingName)) return failed();
    PlatformDialog::show(kRatingName, {.height = 530, .title = kit::key("settingsui_btn_rate_us")},
                         [&](PlatformDialog& dialog, Node& card) {
                             addStars(card);
                             addMessageBelowEmblem(card, "rating_question");
                             addYesAndNo(dialog, card, theme::primary, rated, declined);
                         });
}

}  // namespace ombrila
