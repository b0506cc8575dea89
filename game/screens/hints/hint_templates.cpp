/*
 * Builds the node trees of the three hint dialogs and gives each dialog component the pointers to
 * its parts. The dialogs use these pointers directly, so a part that they touch must be set here.
 * The video question and the definition offer share one layout, with a prize above, a text in the
 * middle and buttons at the foot, while the definition's card is only roughed out, as its dialog
 * sizes and places it at each showing.
 */
#include "engine/scene/node.h"
#include "framework/ui/kit/kit.h"
#include "game/screens/hints/definition_dialogs.h"
#include "game/screens/hints/video_question.h"
#include "game/screens/hud/value_labels.h"
#include "game/screens/templates.h"
#include "game/screens/texts/loc.h"
#include "game/screens/widgets/fades.h"
#include "game/screens/widgets/game_kit.h"

namespace ombrila {

namespace {

constexpr float kQuestionCardHeight = 630;
constexpr kit::Place kPrizePlace{anchor::top, {0, -140}, Vec2{170}};
// Keeps the text clear of the prize, to which the top 236 units are left, and of the buttons in
// the footer.
constexpr Insets kQuestionInsets{theme::cardPadding, 236, theme::cardPadding, theme::cardFooterHeight};

/// What is on offer, in a soft light at the top of the card.
Image* addPrize(Node& card, std::string_view sprite) {
    // Shares the prize's anchor and position but is 270 wide against 170, so the glow reaches 50
    // units past it on each side.
    kit::image(card, "halo", "glow", {kPrizePlace.anchorMin, kPrizePlace.position, Vec2{270}},
               theme::gold.withAlpha(0.4f));
    return kit::image(card, "prize", sprite, kPrizePlace);
}

}  // namespace

void buildVideoQuestion(Node& root) {
    auto& dialog = root.add<DialogRVAsk>();
    Node& card = kit::dimmedCard(root, {.height = kQuestionCardHeight, .hasClose = true});
    // Only a starting picture: DialogRVAsk::ask sets the one that fits each question.
    dialog.prize = addPrize(card, "bulb");
    dialog.topText = kit::bodyText(card, "topText", kQuestionInsets);
    dialog.btnOK = kit::button(kit::buttonRow(card), "btnOK", theme::video, {}, {.icon = "icon_video"});
}

void buildDefinitionOffer(Node& root) {
    auto& dialog = root.add<BuyHintDialogUI>();
    Node& card = kit::dimmedCard(root, {.height = kQuestionCardHeight, .hasClose = true});
    addPrize(card, "book");
    dialog.lTitle = kit::bodyText(card, "lTitle", kQuestionInsets);

    // Both groups have their button row at the same place in the card, so only one may be active
    // at a time; layOutOffers sees to that.
    dialog.firstBuy = &kit::group(card, "firstBuy");
    dialog.btnOpt2 = kit::button(kit::buttonRow(*dialog.firstBuy), "btnOpt2", theme::primary);

    dialog.adsBuy = &kit::group(card, "adsBuy");
    Node& offers = kit::buttonRow(*dialog.adsBuy);
    dialog.btnOpt3Buy = kit::button(offers, "btnOpt3Buy", theme::primary, {}, {.icon = "coin"});
    kit::faceOf(dialog.btnOpt3Buy->node()).find("label")->add<SetPriceForButton>();
    dialog.btnOpt3WatchAds = kit::button(offers, "btnOpt3WatchAds", theme::video, {}, {.icon = "icon_video"});
    // A child of the card and not of adsBuy, so it is switched on its own. Its band is as high as
    // a button, because it fills the space that the hidden buttons leave.
    dialog.lNoOffer = kit::captionText(
        card, "lNoOffer", kit::bottomBand(theme::cardPadding, theme::buttonSize.y, theme::cardPadding),
        kit::key(Loc::localize_gamehudui_no_ads_available_at_this_moment));
}

void buildDefinitionHint(Node& root) {
    auto& dialog = root.add<HintDialogUI>();
    // The height of 500 is provisional, as HintDialogUI::placeCard replaces it before the dialog
    // is shown.
    const kit::Card card = kit::dimmedCard(
        root, {.height = 500, .title = kit::key(Loc::localize_tutorialui_hint), .hasClose = true});
    dialog.darkScript = card.backdrop->node().get<BackgroundDarkScript>();
    // The panel's animations move the screen-wide part, within which the card goes where the word can
    // still be seen.
    card.node.setName("card");
    card.node.setParent(kit::group(root, KPXGuiPanelInterface::kMainPanelName));
    dialog.card = &card.node;
    // The bottom inset is the constant that placeCard adds to the card's height, and the sides of
    // 32 are part of kWellSides. Change them together, or the card no longer fits its text.
    Node& well = kit::shape(card, "well", "rounded", theme::sand,
                            Insets{32, theme::cardHeaderHeight, 32, HintDialogUI::kWellBottom})
                     ->node();
    dialog.tvDesc = kit::scrollingText(well, "tvDesc", theme::body, Insets{24, 0, 24, 0}).label;
    // Fits into the 32 units that the well leaves free at the bottom.
    dialog.tvAnswer = kit::captionText(card, "tvAnswer", kit::bottomBand(0, 32, theme::cardPadding));
}

}  // namespace ombrila
