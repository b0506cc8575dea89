/*
 * Builds a sample screen and a sample dialog from the kit's widgets and checks them as a player
 * meets them: readable, large enough and not covered. The builders are passed to game.panel, which
 * gives each a panel and a root node to fill. One test walks through screens and languages, while
 * the others look closely at the button row, the safe area and nested scrolling.
 */
#include "engine/widgets/button.h"
#include "framework/core/utils/collections.h"
#include "framework/ui/layout/layout_utils.h"
#include "tests/framework/ui/ui_game.h"

namespace ombrila {
namespace {

// A fixed four-digit amount, so that the counter has a text to measure.
class Coins : public KPXCounter {
    std::int64_t getValue() override { return 1240; }
};

void buildSampleScreen(SpyPanel& /*panel*/, Node& root) {
    kit::nightBackdrop(root);
    // The backdrop stays on the root and may run under a notch; the widgets go into the safe area.
    Node& area = kit::safeArea(root);
    kit::roundButton(area, "btnBack", "icon_back", {anchor::topLeft, {72, -70}});
    // The badge hangs on the face of the button and not on its node, so it follows what the face
    // does.
    kit::badge(
        kit::faceOf(kit::roundButton(area, "btnBook", "icon_book", {anchor::topLeft, {180, -70}})->node()),
        "badge", "12");
    kit::roundButton(area, "btnFree", "icon_video", {anchor::topLeft, {288, -70}},
                     {.caption = kit::key("gamehudui_free")});
    kit::counter<Coins>(area, "coins", {anchor::topRight, {-126, -70}});
    kit::text(area, "lPraise", theme::display, kit::topBand(180, 120, 30), kit::key("winui_title"));
    kit::progressBar(area, "progress", {anchor::center, {0, 200}, {400, 28}})->setValue(0.6f);
    kit::spinner(area, "spinner", {anchor::center, {0, 80}});
    kit::button(area, "btnPlay", theme::primary, {anchor::bottom, {0, 440}, theme::largeButtonSize},
                {"Level 28"});
    kit::button(area, "btnVideo", theme::video, {anchor::bottom, {0, 280}},
                {.title = kit::key("shopui_btn_watch_video"), .icon = "icon_video"});
    kit::button(area, "btnPrice", theme::reward, {anchor::bottom, {0, 150}, {200, 72}}, {"120", "coin"});
}

void buildSampleDialog(SpyPanel& /*panel*/, Node& root) {
    Node& card =
        kit::dialogCard(root, {.height = 640, .title = kit::key("settingsui_title"), .hasClose = true});
    // The text band starts below the card's header, whose height is its offset from the top.
    kit::bodyText(card, "lDesc", kit::topBand(theme::cardHeaderHeight, 220, theme::cardPadding),
                  kit::key("global_update_your_game"));
    kit::toggle(card, "switchOn", KPXButtonToogleType::soundButton, {anchor::center, {-100, -80}});
    kit::toggle(card, "switchOff", KPXButtonToogleType::adsTargetingButton, {anchor::center, {100, -80}});
    Node& buttons = kit::buttonRow(card);
    // The placements are left empty because the row positions its own buttons.
    kit::button(buttons, "btnNO", theme::secondary, {}, {kit::key("global_dialog_no")});
    kit::button(buttons, "btnYES", theme::primary, {}, {kit::key("global_dialog_btn_claim")});
}

void expectReadableAndTappable(Node& panel) {
    for (Node* node : IKPXUtils::AllChild(panel)) {
        // For a direct child of the panel this reads the name of the panel's own parent, so the
        // panel must be attached to one.
        SCOPED_TRACE(node->parent()->parent()->name() + "/" + node->name());
        if (const Text* text = node->get<Text>()) {
            EXPECT_FALSE(text->text().empty() || text->overflows()) << text->text();
        }
        if (!node->get<Button>()) continue;
        EXPECT_GE(std::min(node->size().x, node->size().y), theme::minTapSize);
        // A press at the button's position must reach the button itself; a widget lying over it
        // would be returned instead.
        EXPECT_EQ(engine().pointer().pressTargetAt(node->worldPosition()), node);
    }
}

TEST(Kit, WidgetsAreReadableAndTappableOnEveryDeviceInEveryLanguage) {
    for (const Screen screen : {Screen::phone(), Screen::tallPhone(), Screen::tablet()}) {
        UiGame game{{.screen = screen}};
        for (SpyPanel* panel :
             {&game.panel("Screen", buildSampleScreen), &game.panel("Dialog", buildSampleDialog)}) {
            // The dialog is shown only once the screen is done in every language. Shown earlier,
            // it could take the presses meant for the screen's buttons.
            panel->onShow();
            for (const std::string& language : KPXLocalization::getAvailableLangs()) {
                KPX::conf()->updateLanguage(language);
                // The language changes while the panel is open, so texts and layout get a frame to
                // follow before they are measured.
                game.run.runFrames();
                expectReadableAndTappable(panel->node());
            }
        }
    }
}

TEST(Kit, AButtonRowCentresTheButtonsThatAreLeft) {
    UiGame game;
    SpyPanel& dialog = game.panel("Dialog", buildSampleDialog);
    const Node& yes = *dialog.node().findDeep("btnYES");
    dialog.onShow();
    // More than half its width from the middle: the button lies wholly on the right, leaving room
    // for the other one.
    EXPECT_GT(yes.localPosition().x, yes.size().x / 2);
    dialog.node().findDeep("btnNO")->setActive(false);
    game.run.runFrames();
    // With "btnNO" hidden, the remaining button moves to the exact centre after one frame.
    EXPECT_EQ(yes.localPosition().x, 0);
}

TEST(Kit, TheSafeAreaClearsTheNotchOnceHoweverOftenItIsShown) {
    for (const Screen screen : {Screen::phone(), Screen::tallPhone()}) {
        UiGame game{{.screen = screen}};
        Node& area = kit::safeArea(game.run.panels());
        // Showing the area a second time must not add the margin again: 60 has to stay 60 and not
        // become 120.
        for (const bool isActive : {true, false, true}) {
            area.setActive(isActive);
            game.run.runFrames();
        }
        const float margin = screen.height == Screen::tallPhone().height ? 60 : 0;
        EXPECT_EQ(UILayoutUtils::top(area), margin);
        EXPECT_EQ(UILayoutUtils::bottom(area), margin);
    }
}

TEST(Kit, ATextScrollsDownInsideAViewThatScrollsSideways) {
    UiGame game;
    ScrollView& pages = *kit::scrollView(game.run.panels(), "pages", kit::fill, 3000, kit::Axis::Horizontal);
    const kit::ScrollingText page =
        kit::scrollingText(*pages.content, "lDesc", theme::body, {anchor::left, {375, 0}, {700, 800}});
    // Sixty line breaks make the text taller than its 800-unit view, so there is something to
    // scroll.
    page.label->setText(std::string(60, '\n') + "The end");
    game.run.runFrames();

    // Mostly vertical, so the whole drag belongs to the text and the pages ignore the 20 units
    // sideways. The later drag of {-200, 20} is the reverse case.
    game.drag({0, 0}, {-20, 200});
    // Ends any glide left from the drag, which would shift the positions read below.
    page.view->stopMovement();
    EXPECT_NEAR(page.label->node().anchoredPosition().y, 200, 0.1);
    EXPECT_NEAR(pages.content->anchoredPosition().x, 0, 0.1);
    game.drag({0, 0}, {-200, 20});
    EXPECT_NEAR(page.label->node().anchoredPosition().y, 200, 0.1);
    EXPECT_NEAR(pages.content->anchoredPosition().x, -200, 0.1);

    page.label->scrollToTop();
    EXPECT_EQ(page.label->node().anchoredPosition(), (Vec2{0, 0}));

    // The pages spring back although the one that handed them the drag is hidden before its end.
    game.drag({-300, 0}, {300, 0}, [&] {
        // The pages rest at 0 or below, so 50 means that they are pulled past their start and have
        // to spring back.
        if (pages.content->anchoredPosition().x > 50) page.view->node().setActive(false);
    });
    // Makes sure that the view really was hidden during the drag; otherwise the check below would
    // prove nothing.
    ASSERT_FALSE(page.view->node().isActive());
    game.run.runFor(2s);
    EXPECT_NEAR(pages.content->anchoredPosition().x, 0, 0.1);
}

}  // namespace
}  // namespace ombrila
