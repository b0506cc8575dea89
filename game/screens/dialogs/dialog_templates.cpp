
/*
 * Builds the node trees of the game's dialogs: messages, tutorials, languages, about, sharing and
 * solving a word. A builder adds the dialog's component to the root, builds the card or advice
 * box, and stores in the component's fields the parts that its code needs later. Positions give a
 * part's centre relative to its anchor, with y growing upwards, so a negative y under a top anchor
 * lies inside the card.
 */
#include "framework/ui/text/language_button.h"
#include "framework/ui/text/version_label.h"
#include "game/model/data/tuning.h"
#include "game/screens/dialogs/dialog_ui.h"
#include "game/screens/dialogs/language_dialog.h"
#include "game/screens/dialogs/minor_dialogs.h"
#include "game/screens/dialogs/tutorial_dialogs.h"
#include "game/screens/templates.h"
#include "game/screens/widgets/game_kit.h"

namespace ombrila {

namespace {

/// A dark box with white advice, over a board that is dimmed so little that it can still be read.
Node& adviceBox(Node& root, TutorialDialog& dialog, const kit::Place& place, bool isInSafeArea = false) {
    kit::backdrop(root, theme::backdrop.withAlpha(0.12f));
    Node& panel = kit::group(root, KPXGuiPanelInterface::kMainPanelName);
    Node& box = kit::group(isInSafeArea ? kit::safeArea(panel) : panel, "panelPosition", place);
    kit::dropShadow(box);
    // The lip is as tall as the paper but sits 10 lower, and it is drawn first, so only its lower
    // rim shows.
    kit::shape(box, "lip", "rounded_large", theme::night, Insets{.top = 10, .bottom = -10});
    kit::shape(box, "paper", "rounded_large", theme::dusk);
    // The margins keep the text clear of its neighbours. An emblem 104 wide reaches 52 below the
    // top edge, and the text starts at 66; the button, centred at 80 and 96 high, ends 128 above
    // the bottom, and the text stops at 144.
    dialog.topText =
        kit::text(box, "topText", theme::body.sized(36).colored(theme::white), Insets{44, 66, 44, 144});
    dialog.btnClose = kit::button(box, "btnClose", theme::primary, {anchor::bottom, {0, 80}, {320, 96}});
    return box;
}

/// An icon on a disc that sits on the box's top edge.
void addEmblem(Node& box, std::string_view icon, float x) {
    Node& disc = kit::image(box, "emblem", "circle", {anchor::top, {x, 0}, Vec2{104}}, theme::cream)->node();
    // The prefix of the sprite's name picks the tint: icon_shuffle is coloured ink, while bulb
    // gets white.
    kit::image(disc, "icon", icon, {anchor::center, {0, 0}, Vec2{64}},
               icon.starts_with("icon_") ? theme::ink : theme::white);
}

/// A green ring round the pill and a tick at its end, as the word languages of the settings have.
Node& addCurrentMark(Node& face) {
    Node& mark = kit::group(face, "currentMark");
    // Negative insets push the ring 4 beyond the face on every side.
    kit::shape(mark, "ring", "pill_outline", theme::green, Insets::all(-4));
    Node& disc =
        kit::image(mark, "disc", "circle", {anchor::right, {-44, 0}, Vec2{52}}, theme::green)->node();
    kit::image(disc, "tick", "check", Insets::all(10));
    return mark;
}

}  // namespace

// Builds the parts that the different messages can need. DialogUI::prepareDialog later switches
// off those that a message lacks and sizes the card, which is why no height is given here.
void buildMessageDialog(Node& root) {
    auto& dialog = root.add<DialogUI>();
    Node& card = kit::dimmedCard(root, {.hasClose = true});
    // Spans 50 to 210 below the card's top, just clear of the message, which fitCardToMessage
    // starts at 60 + 160 = 220. A new size or place here must keep to that sum. The gift is
    // replaced by the sprite that illustrate is given.
    dialog.illustration = kit::image(card, "illustration", "gift", {anchor::top, {0, -130}, Vec2{160}});
    dialog.lDesc = kit::bodyText(card, "lDesc", kit::cardBody);
    Node& buttons = kit::buttonRow(card);
    dialog.btnNO = kit::button(buttons, "btnNO", theme::secondary);
    dialog.btnYES = kit::button(buttons, "btnYES", theme::primary);
}

void buildTutorialDialog(Node& root) {
    auto& dialog = root.add<DialogTutorialUI>();
    Node& box = adviceBox(
        root, dialog, {anchor::center, {0, 0}, {DialogTutorialUI::kBoxWidth, DialogTutorialUI::kBoxHeight}});
    addEmblem(box, "icon_shuffle", -66);
    // The centres lie 132 apart and the discs are 104 wide, which leaves 28 between the two.
    addEmblem(box, "bulb", 66);
    dialog.panelPosition = &box;
}

void buildTutorialDictDialog(Node& root) {
    auto& dialog = root.add<DialogTutorialDictUI>();
    // Over the wheel, to leave in view the grid that it speaks of, and clear of the banner.
    const kit::Place place{anchor::bottom, {0, 350}, {theme::cardWidth, 400}};
    addEmblem(adviceBox(root, dialog, place, /*isInSafeArea=*/true), "icon_book", 0);
}

void buildLanguageDialog(Node& root) {
    constexpr int kButtons = 3;
    constexpr float kPitch = 132;
    auto& dialog = root.add<LanguageDialog>();
    // Three rows of 132 make 396, and with the 44 below them the card is 440 taller than its
    // header. Both this height and the loop follow kButtons.
    const kit::Card card = kit::dimmedCard(root, {.height = theme::cardHeaderHeight + kPitch * kButtons + 44,
                                                  .title = kit::key("logoui_dialog_title"),
                                                  .hasClose = true});
    dialog.lTitle = card.lTitle;
    for (int index = 0; index < kButtons; ++index) {
        // The rows start 10, 142 and 274 below the header.
        const float top = theme::cardHeaderHeight + 10 + kPitch * static_cast<float>(index);
        VelqoButton* button = kit::button(card, "btnLanguage", theme::secondary, kit::topBand(top, 112, 110),
                                          {.icon = "flag_english", .fontSize = 44, .isListed = true});
        auto& choice = button->node().add<VelqoLanguageButton>();
        choice.tvText = button->node().getInChildren<KPXLabel>();
        dialog.buttonsList.push_back(&choice);
        // Pushed in the same pass as the button, so that one index finds a language button and its
        // mark in the two lists. Adding to one list alone would shift the pairs.
        dialog.currentMarks.push_back(&addCurrentMark(kit::faceOf(button->node())));
    }
}

void buildAboutDialog(Node& root) {
    root.add<AboutDialog>();
    Node& card = kit::dimmedCard(
        root, {.height = 420, .title = kit::key("settingsui_btn_about_us"), .hasClose = true});
    kit::image(card, "logo", "logo", {anchor::center, {0, -10}, {510, 123}});
    kit::captionText(card, "lVersion", kit::bottomBand(theme::cardPadding, 50))
        ->node()
        .add<VelqoVersionScript>();
}

void buildShareDialog(Node& root) {
    root.add<DialogShareUI>();
    Node& card = kit::dimmedCard(root, {.height = 460, .hasClose = true});
    // Spans 50 to 170 below the top, so the message at 190 clears it by 20.
    kit::image(card, "icon", "icon_share", {anchor::top, {0, -110}, Vec2{120}}, theme::blue);
    kit::bodyText(card, "lDesc", Insets{44, 190, 44, 44}, kit::key("global_share_whatsapp_message"));
}

void buildSolveWordDialog(Node& root) {
    auto& dialog = root.add<SolveWordDialog>();
    Node& card =
        kit::dimmedCard(root, {.height = 460, .title = kit::key("tutorialui_hint"), .hasClose = true});
    kit::image(card, "icon", "icon_letters", {anchor::center, {0, 20}, Vec2{140}}, theme::blue);
    // The price is taken from the tuning constant, so the button's title follows when that
    // changes.
    dialog.btnUnlock = kit::button(kit::buttonRow(card), "btnUnlock", theme::primary, {},
                                   {.title = std::to_string(Tuning::Data_costSolveWord), .icon = "coin"});
}

}  // namespace ombrila
