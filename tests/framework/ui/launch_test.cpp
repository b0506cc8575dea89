/*
 * Plays the start of the game, from the launch panel through the language question to the
 * controller's start hooks. addLaunchPanel is handed to UiGame to put the panel in place, and
 * makeLanguageDialog adds the dialog that LaunchPanel looks up by name. The tests then start the
 * game with or without that dialog and observe the shared KPXGameSettings, the configuration and
 * the panels.
 */
#include "framework/ui/panels/launch_panel.h"
#include "framework/ui/panels/ui_controller.h"
#include "framework/ui/text/language_button.h"
#include "tests/framework/ui/ui_game.h"

namespace ombrila {
namespace {

// Finds the dialog by name at the time of the call, so a test can add it after the launch panel or
// leave it out.
class LaunchPanel : public KPXLaunchUI {
    KPXGuiPanelInterface* getLanguageDialog() override { return KPX::findUI("LanguageUI"); }
};

void addLaunchPanel(Node& rootNode) {
    Node& node = engine().scene().launchLayer().addChild("Launch", false).stretch();
    auto& launch = node.add<LaunchPanel>();
    kit::nightBackdrop(node);
    launch.tvState = kit::bodyText(node, "tvState");
    // The root must already carry a KPX here, because the result of get is used at once.
    rootNode.get<KPX>()->startLogoUI = launch;
}

SpyPanel& makeLanguageDialog(UiGame& game) {
    return game.panel("LanguageUI", [](SpyPanel& dialog, Node& root) {
        VelqoButton* button = kit::button(kit::dialogCard(root), "btnFrench", theme::primary);
        auto& choice = button->node().add<VelqoLanguageButton>();
        choice.tvText = button->node().getInChildren<KPXLabel>();
        // Choosing the language closes the dialog, which lets the waiting launch go on.
        choice.createAsLang("French", 0, [&dialog](const std::string&) { dialog.onClose(); });
    });
}

// Records which start hook ran, so that the tests can compare the choice and the order.
class Controller : public KPXUIController<Controller> {
public:
    Events starts;

private:
    void justStartGameFirst() override { starts.emplace_back("first"); }
    void justStartGameNormal(bool isFreshStart) override {
        starts.emplace_back(isFreshStart ? "fresh" : "later");
    }
};

TEST(Launch, AsksForTheLanguageInFrontOfItselfAndOnlyOnce) {
    UiGame game{{.language = SystemLanguage::Swedish}, addLaunchPanel};
    SpyPanel& dialog = makeLanguageDialog(game);
    game.root().goGame();
    game.run.runFor(290ms);
    EXPECT_FALSE(dialog.isVisible());
    // Five seconds pass without an answer, and the game must still not have started: the launch
    // waits for the player.
    game.run.runFor(5s);
    ASSERT_TRUE(dialog.isVisible());
    EXPECT_FALSE(KPXGameSettings::isGameStarted);

    Node& french = *dialog.node().findDeep("btnFrench");
    EXPECT_EQ(french.getInChildren<Text>()->text(), "Français");
    game.run.tap(french);
    ASSERT_TRUE(game.run.runUntil([] { return KPXGameSettings::isGameStarted.load(); }));
    game.run.runFrames();
    EXPECT_EQ(game.root().startLogoUI->tvState->text(), KPXGameSettings::KPXStatus.get());
    // Without this, two empty texts would satisfy the comparison above.
    EXPECT_NE(KPXGameSettings::KPXStatus.get(), "");

    game.restart();
    // The dialog is added again after the restart, so the launch could ask. It starts without a
    // tap, which shows that the choice was kept.
    makeLanguageDialog(game);
    EXPECT_TRUE(game.start());
    EXPECT_EQ(KPXLoc::Get("global_dialog_yes"), "Oui");
}

TEST(Launch, GoesOnInEnglishWhereThereIsNothingToAsk) {
    // English and German need no question although a dialog exists; Swedish would need one but has
    // no dialog. All three end in English.
    const struct {
        SystemLanguage language;
        bool hasDialog;
    } cases[] = {
        {SystemLanguage::English, true}, {SystemLanguage::German, true}, {SystemLanguage::Swedish, false}};
    for (const auto& row : cases) {
        UiGame game{{.language = row.language}, addLaunchPanel};
        if (row.hasDialog) makeLanguageDialog(game);
        EXPECT_TRUE(game.start()) << nameOf(row.language);
        EXPECT_EQ(KPX::conf()->language, "English");
    }
}

TEST(Launch, TheControllerDismissesItAndOnlyAFreshStartHidesPanels) {
    UiGame game{{}, addLaunchPanel};
    Controller::UI().startGame(true);
    game.run.runFor(100ms);
    EXPECT_EQ(engine().scene().launchLayer().childCount(), 0);

    // Cleared by hand so that the next starts take the normal hook instead of the first-time one.
    KPXGameSettings::isFirstOpen = false;
    SpyPanel& level = game.dialog();
    level.onShow();
    Controller::pauseGame();
    // A start that is not fresh leaves the open panel and the pause as they are.
    Controller::UI().startGame(false);
    game.run.runFrames();
    EXPECT_TRUE(level.isVisible() && Controller::isGamePaused());

    Controller::UI().startGame(true);
    // The fresh start has already hidden the panel, so this call must not hide it again: "hide" is
    // counted once.
    Controller::UI().hideAllUI();
    game.run.runFrames();
    EXPECT_EQ(std::ranges::count(level.events, "hide"), 1);
    EXPECT_FALSE(Controller::isGamePaused());
    EXPECT_EQ(Controller::UI().starts, (Events{"first", "later", "fresh"}));
}

}  // namespace
}  // namespace ombrila
