/*
 * Opens the dictionary viewer with hand-made lists of words, or with none, and leafs through it
 * with the left and right buttons. Most checks reduce the viewer to one line of three words: what
 * the left button leads to, what is shown, and what the right button leads to. The last test
 * compares sizes instead. Each opening waits until the panels have settled, since the labels and
 * sizes are read directly from the viewer.
 */
#include "engine/widgets/scroll_view.h"
#include "framework/ui/text/label.h"
#include "game/screens/dictionary/dictionary_items.h"
#include "game/screens/dictionary/dictionary_ui.h"
#include "game/screens/flow/ui_controller.h"
#include "game/screens/texts/loc.h"
#include "tests/support/menu_player.h"

namespace ombrila {
namespace {

DictionaryPtr entry(const std::string& word) {
    // The definition contains the word, so a test can tell whose text is on the screen.
    return std::make_shared<DictionaryModel>(DictionaryModel{.word = word, .wordsList = {"Of " + word}});
}

/// The left button, the word shown and the right button.
std::string shownWords() {
    const DictionaryUI& viewer = *DictionaryUI::create();
    const auto wordOf = [](const KPXLabel* label) {
        // A hidden button gives "-", which is how the ends of the list show.
        return label->node().isActiveInScene() ? label->text() : "-";
    };
    return wordOf(viewer.btnLeft->lName) + " " + wordOf(viewer.textItem->tvTitle) + " " +
           wordOf(viewer.btnRight->lName);
}

TEST(Definitions, AreLeafedThroughNewestFirst) {
    MenuPlayer player{8};
    // The list runs from oldest to newest and is shown from its end: the viewer opens on cat, and
    // right leads to bee and then to été. Titles are in capitals, accented letters included.
    UIController::UI().openDictionaryUI({entry("été"), entry("bee"), entry("cat")}, {});
    player.settleOn({"MainMenuUI", "DictionaryUI"});
    EXPECT_EQ(shownWords(), "- CAT BEE");
    player.tap("btnRight");
    EXPECT_EQ(shownWords(), "CAT BEE ÉTÉ");
    player.tap("btnRight");
    EXPECT_EQ(shownWords(), "BEE ÉTÉ -");
    EXPECT_TRUE(player.reads("Of été"));
    player.tap("btnLeft");
    EXPECT_EQ(shownWords(), "CAT BEE ÉTÉ");
    player.open("btnClose", {"MainMenuUI"});

    // An empty list still opens the viewer as long as a level is active, with no word and no
    // buttons.
    UIController::UI().openDictionaryUI({}, {});
    player.settleOn({"MainMenuUI", "DictionaryUI"});
    EXPECT_EQ(shownWords(), "- - -");
}

TEST(Definitions, ABonusWordThatTheDictionaryLacksSaysSo) {
    MenuPlayer player{8};
    // Unlocked but without any definition lines, so the viewer has a title and must show the
    // warning in place of the text.
    const auto bare = std::make_shared<DictionaryModel>(DictionaryModel{.word = "nab", .wasUnlocked = true});
    UIController::UI().openDictionaryUI({entry("dab"), bare}, {});
    player.settleOn({"MainMenuUI", "DictionaryUI"});
    EXPECT_EQ(shownWords(), "- NAB DAB");
    EXPECT_TRUE(player.reads(Loc::global_warning_no_dictionary_available()));
}

TEST(Definitions, WithNoListAndNoLevelTheViewerClosesAndTellsItsOpener) {
    MenuPlayer player{8};
    // This is what differs from the empty list above: with no active level either, there is
    // nothing to show, and the callback has to run once.
    GC::activeLevel = CurrentLevel::none();
    int closings = 0;
    UIController::UI().openDictionaryUI({}, [&] { ++closings; });
    player.settleOn({"MainMenuUI"});
    EXPECT_EQ(closings, 1);
}

TEST(Definitions, ALongDefinitionIsSeenWholeAndAShortOneHasACardToMatch) {
    MenuPlayer player{8};
    const auto longEntry = std::make_shared<DictionaryModel>(DictionaryModel{
        .word = "teas",
        .wordsList = {
            "Plural of tea: a drink made by steeping dried leaves in hot water, served hot or cold, "
            "with milk, lemon or sugar to taste.",
            "The light meal of the late afternoon at which tea is drunk, with bread and butter, "
            "cakes or biscuits, in many homes."}});
    // The long entry goes last, so it is the first one shown.
    UIController::UI().openDictionaryUI({entry("sea"), longEntry}, {});
    player.settleOn({"MainMenuUI", "DictionaryUI"});
    const DictionaryUI& viewer = *DictionaryUI::create();
    const Node& view = viewer.textItem->mainScrollView->node();
    // The text's height is computed for the width of the view; if it were more than the view's
    // height, the end would be cut off.
    EXPECT_LE(viewer.textItem->wordsHeight(view.size().x), view.size().y) << "no scrolling";
    // Read before leafing on, because the same panel is resized for the next word.
    const float longCard = viewer.panelDependsOnBanner->size().y;

    player.tap("btnRight");
    EXPECT_EQ(shownWords(), "TEAS SEA -");
    const float shortCard = viewer.panelDependsOnBanner->size().y;
    EXPECT_LT(shortCard, longCard - 250) << "four lines fewer, and no empty sheet";
}

}  // namespace
}  // namespace ombrila
