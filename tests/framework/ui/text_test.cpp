/*
 * Checks the text tables, the labels that show their texts and the panel that picks a language.
 * The first tests write small tables into a temporary folder and read them back through the
 * localization calls; the others use the texts that come with the game. A change of language goes
 * through updateLanguage, which loads the table and makes panels and labels follow.
 */
#include "engine/base/files.h"
#include "framework/ui/text/language_panel.h"
#include "tests/framework/ui/ui_game.h"

namespace ombrila {
namespace {

/// A game whose only text tables are those that the test writes.
class TextTables : public testing::Test {
protected:
    // Writes the table to the file named after its language, then switches to that language so
    // that the file is read.
    void load(const std::string& language, std::string_view table) {
        const auto folder = resources.path() / "Localization";
        std::filesystem::create_directories(folder);
        writeAtomically(folder / ("Localization - " + language + ".csv"), table);
        KPX::conf()->updateLanguage(language);
    }

    // Must stay above game: members are built in order and destroyed in reverse, so the folder
    // exists before the game gets its path and outlasts it.
    TempFolder resources;
    TestGame game{{.resourceFolder = resources.path()}};
};

TEST_F(TextTables, SkipBadRecordsAndKeepTheFirstOfARepeatedKey) {
    // "single" has no text and ",Orphan" no key, so both are skipped. The second "hello" is logged
    // and ignored, quotes protect the comma in "One, two", and a third field is dropped. Keys are
    // case sensitive.
    load("English", "Key,Text\nhello,Hello\nsingle\n,Orphan\nhello,Again\nlast,\"One, two\",ignored\n");
    EXPECT_EQ(KPXLocalization::getAllKeys(), (Events{"hello", "last"}));
    EXPECT_EQ(KPXLoc::Get("hello"), "Hello");
    EXPECT_EQ(KPXLoc::Get("last"), "One, two");
    EXPECT_EQ(KPXLoc::Get("Hello"), "");
    EXPECT_TRUE(game.console.has("hello is repeated"));
}

TEST_F(TextTables, ABrokenOneChangesNothingAndAMissingOneGivesEnglish) {
    load("English", "Key,Text\nhello,Hello\n");
    // Among these are a header without a text column and a quote that is never closed. Each must
    // be rejected as a whole, so that the English table stays in use.
    for (const char* broken : {"", "Key\nhello,Salut\n", "\"Key,Text\nhello,Salut", "\xFF\xFE\x01"}) {
        load("French", broken);
        EXPECT_EQ(KPXLoc::Get("hello"), "Hello") << broken;
    }
    // With a good French table in use, "Hello" further down can only come from loading English
    // anew.
    load("French", "Key,Text\nhello,Salut\n");
    KPX::conf()->updateLanguage("Germany");
    EXPECT_TRUE(game.console.has("Localization for Germany doesn't exist! Loading default english..."));
    EXPECT_EQ(KPXLoc::Get("hello"), "Hello");
    EXPECT_EQ(KPX::conf()->language, "English");
}

TEST_F(TextTables, FillPlaceholders) {
    load("English", "Key,Text\nlevel,Level %1%\ntwice,%@ and %@\nseries_3,Third\n");
    EXPECT_EQ(KPXLoc::GetFormated("level", 7), "Level 7");
    // A value of -1 leaves the number out, together with the space before it.
    EXPECT_EQ(KPXLoc::GetFormated("level", -1), "Level");
    // A placeholder inside the value is not filled in again, or this would never settle.
    EXPECT_EQ(KPXLoc::GetFormated("twice", "%@!"), "%@! and %@!");
    // The number is joined to the key: "series" and 3 look up "series_3".
    EXPECT_EQ(KPXLoc::Get("series", 3), "Third");
}

TEST(Labels, FollowAChangeOfLanguageInOpenAndHiddenPanels) {
    UiGame game;
    const auto build = [](SpyPanel&, Node& root) {
        kit::dialogCard(root, {.title = kit::key("global_dialog_yes")});
    };
    SpyPanel& open = game.panel("Open", build);
    SpyPanel& hidden = game.panel("Hidden", build);
    const auto titleOf = [](const SpyPanel& panel) { return panel.node().getInChildren<KPXLabel>(); };
    open.onShow();
    game.run.runFor(50ms);
    EXPECT_EQ(titleOf(open)->text(), "Yes");
    titleOf(open)->setAsShadow();

    KPX::conf()->updateLanguage("French");
    game.run.runFrames();
    EXPECT_EQ(open.events.back(), "localize");
    // One at creation and one for the change: hidden panels are told as well.
    EXPECT_EQ(std::ranges::count(hidden.events, "localize"), 2);
    EXPECT_EQ(titleOf(open)->text(), "Oui");
    // The test root has font data for English only, so French falls back on that font, while the
    // shadow style chosen before the change is kept.
    EXPECT_EQ(titleOf(open)->material().name, "FredokaOne-Regular Shadow Small");
    EXPECT_TRUE(game.console.has("Did not found fontData for language French -> using default!"));
    hidden.onShow();
    EXPECT_EQ(titleOf(hidden)->text(), "Oui");
}

TEST(Labels, LearnTheirStyleAndSizeAndLeaveTheManagerWhenDestroyed) {
    UiGame game;
    // The fraction is cut off: 36.5 becomes 36, both as the start size and as the upper end of the
    // automatic range.
    VelqoLabel& kept = *kit::text(game.run.panels(), "kept", theme::body.sized(36.5f).outlined());
    EXPECT_EQ(kept.getFontType(), KPXFontType::FontOutline);
    EXPECT_EQ(kept.style.autoSize, (FontSizeRange{26, 36}));
    EXPECT_EQ(kept.startFontSize, 36);
    EXPECT_EQ(kept.startMaterialName, "FredokaOne-Regular Outline");
    // A size set by hand goes beyond the automatic range, which ends at 36.
    kept.setFontSize(80);
    EXPECT_EQ(kept.shownFontSize(), 80);

    for (int count = 0; count < 50; ++count) kit::bodyText(game.run.panels(), "passing")->node().destroy();
    game.run.runFrames();
    EXPECT_EQ(KPX::fontMgr()->labels().size(), 1U);
    KPX::fontMgr()->addLabel(kept);
    EXPECT_EQ(KPX::fontMgr()->labels().size(), 1U);
}

TEST(LanguagePanel, CannotBeClosedWhileAChoiceIsAwaited) {
    UiGame game;
    auto& panel = game.panel<KPXLanguagePanel>("Languages", [](KPXLanguagePanel& list, Node& root) {
        kit::recyclingList(list, root, kit::fill, {}, [](Node& item) { item.add<VelqoLanguageButton>(); });
        list.btnClose = &root.addChild("btnClose").add<VelqoButton>();
    });
    std::string chosen;
    // While this delegate is set the panel is waiting for an answer, so its close button is
    // hidden. Clearing it before the next show brings the button back.
    panel.langDelegate = [&](const std::string& language) { chosen = language; };
    panel.onShow();
    EXPECT_EQ(panel.getCount(), 3);
    EXPECT_FALSE(panel.btnClose->node().isActive());
    panel.choosedNewLanguage("French");
    EXPECT_EQ(chosen, "French");

    panel.onHide();
    panel.langDelegate = {};
    panel.onShow();
    EXPECT_TRUE(panel.btnClose->node().isActive());
}

}  // namespace
}  // namespace ombrila
