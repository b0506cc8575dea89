/*
 * Builds the node tree of the dictionary panel and hands its parts to DictionaryUI, which fills
 * and resizes them later. The root gets the viewer first, then a dimmed card that is moved into a
 * frame of its own. The entry and the note for an empty list are laid in the same card, and the
 * row with the two neighbour buttons comes last.
 */
#include "game/screens/dictionary/dictionary_items.h"
#include "game/screens/dictionary/dictionary_ui.h"
#include "game/screens/templates.h"
#include "game/screens/widgets/fades.h"
#include "game/screens/widgets/game_kit.h"

namespace ombrila {

namespace {

/// Until the entry sets it.
constexpr float kCardHeight = 640;
/// Wide enough for a definition of two long lines to be read without scrolling on a phone.
constexpr float kCardWidth = 680;
constexpr Vec2 kNeighbourSize{272, 92};
constexpr float kArrowSize = 36;

/// Hangs the card in a frame that reaches below it by the inset that the panel keeps for the banner.
void hangCard(Node& root, Node& card) {
    card.setName("panelDependsOnBanner");
    Node& mainPanel = kit::group(root, DictionaryUI::kMainPanelName);
    constexpr float inset = DictionaryUI::kInsetWithBanner;
    // With an inset of 600 the frame is 1240 high and centred at -300, so it spans -920 to 320.
    // The card leaves out the lowest 600 and spans -320 to 320, which keeps it in the middle.
    card.setParent(
        kit::group(mainPanel, "frame", {anchor::center, {0, -inset / 2}, {kCardWidth, kCardHeight + inset}}));
    card.stretch({.bottom = inset});
}

void addEntry(DictionaryUI& viewer, Node& card) {
    // These insets hold until DictionaryUI sets the area again for the entry shown.
    Node& area = kit::group(card, "textItem", Insets{theme::cardPadding, 112, theme::cardPadding, 150});
    auto& item = area.add<OneDictionaryItem>();
    const kit::ScrollingText definition = kit::scrollingText(area, "tvDesc", theme::body, kit::fill);
    item.mainScrollView = definition.view;
    item.tvDesc = definition.label;
    // The title and the rule are children of the description, so they scroll along with it over
    // its empty first lines.
    item.tvTitle = kit::text(item.tvDesc->node(), "tvTitle", theme::title.sized(64).colored(theme::darkBlue),
                             kit::topBand(8, 88));
    kit::shape(item.tvDesc->node(), "rule", "pill", theme::gold, {anchor::top, {0, -104}, {96, 8}});
    viewer.textItem = &item;
    viewer.scrollViewRect = &definition.view->node();

    Node& note = kit::group(card, "emptyNote", Insets::all(theme::cardPadding));
    kit::image(note, "book", "book", {anchor::center, {0, 60}, Vec2{200}});
    kit::bodyText(note, "lEmpty", kit::bottomBand(30, 160), kit::key("dialogui_no_special_words_found"));
    viewer.emptyNote = &note;
}

/// `side` is -1 at the left and 1 at the right.
OneButtonDictionaryScript* neighbourButton(Node& row, std::string name, float side) {
    const Vec2 edge = side < 0 ? anchor::left : anchor::right;
    // The offset points inwards by half a width: 136 to the right from the left edge, 136 to the
    // left from the right one.
    auto* button = kit::button<OneButtonDictionaryScript>(
        row, std::move(name), theme::secondary, {edge, {-side * kNeighbourSize.x / 2, 0}, kNeighbourSize},
        {.fontSize = 32});
    Node& face = kit::faceOf(button->node());
    kit::image(face, "arrow", side < 0 ? "icon_back" : "icon_next",
               {edge, {-side * kArrowSize, 3}, Vec2{kArrowSize}}, theme::softInk);
    Node& label = *face.find("label");
    // Makes room for the arrow. The label loses 36 in width and moves 18 away from the arrow, so
    // its far edge stays where it was.
    label.setSizeDelta(label.sizeDelta() - Vec2{kArrowSize, 0});
    label.setAnchoredPosition(label.anchoredPosition() - Vec2{side * kArrowSize / 2, 0});
    button->lName = label.get<KPXLabel>();
    return button;
}

}  // namespace

void buildDictionary(Node& root) {
    auto& viewer = root.add<DictionaryUI>();
    const kit::Card card = kit::dimmedCard(
        root, {.height = kCardHeight, .title = kit::key("winui_label_dictionary"), .hasClose = true});
    card.lTitle->setFontSize(theme::bodySize);
    card.lTitle->color = theme::softInk;
    viewer.darkScript = card.backdrop->node().get<BackgroundDarkScript>();
    viewer.panelDependsOnBanner = &card.node;
    // DictionaryUI resizes the parent of panelDependsOnBanner, so the card must stay a direct
    // child of the frame.
    hangCard(root, card);
    addEntry(viewer, card);

    // One group for both buttons, so that the row can be hidden as a whole when there is no second
    // word.
    viewer.bottomControls = &kit::group(card, "bottomControls", kit::bottomBand(36, kNeighbourSize.y, 36));
    viewer.btnLeft = neighbourButton(*viewer.bottomControls, "btnLeft", -1);
    viewer.btnRight = neighbourButton(*viewer.bottomControls, "btnRight", 1);
}

}  // namespace ombrila
