/*
 * Checks the settings panel, and at the end the texts of the menus. Two languages are kept apart
 * throughout: the btnWords buttons change the puzzles and lead back to the menu, while the buttons
 * of the language dialog change the interface and lead back to the settings. Most tests change
 * something through the panel, restart, and check that the change was kept. MenuPlayer::open()
 * waits for the exact list of panels, so the lists given to it also state where each button leads.
 */
#include <set>

#include "engine/text/text.h"
#include "services/game_center/game_center.h"
#include "tests/support/menu_player.h"
#include "tools/pilot/sight.h"

namespace ombrila {
namespace {

const Panels kSettings{"MainMenuUI", "SettingsUI"};

TEST(Settings, EachWordLanguageKeepsItsOwnProgress) {
    MenuPlayer player{8};
    player.enterLevel();
    // Remembered so that the English progress can be recognised after the detour through French.
    const std::string word = GC::getActiveLevel()->getLockedWords().front()->wordToEqual;
    player.spell(word);
    player.wait(2s);
    player.open("btnClose", kMenu);

    player.open("btnSettings", kSettings);
    // Closes the settings as well, so the player ends on the menu and not on the panel that was
    // open.
    player.open("btnWordsFrench", kMenu);
    EXPECT_EQ(GameData::loadedLanguage, "French");
    player.win(3);
    player.restart();
    player.settleOn(kMenu);
    EXPECT_TRUE(player.reads("Level 4"));

    // From the journey too, the change ends on the menu.
    player.open("btnPlane", {"JourneyUI"});
    player.open("btnSettings", {"JourneyUI", "SettingsUI"});
    player.open("btnWordsEnglish", kMenu);
    EXPECT_TRUE(player.reads("Level 8"));
    player.enterLevel();
    EXPECT_TRUE(GC::game()->isWordAsStringAlreadyUnlocked(word));
    EXPECT_EQ(GC::game()->getUnlockedWordsIDCount(false), 1);
    // The French progress stays at level 3 even though English is active again.
    EXPECT_EQ(GC::game()->lastUnlockedLevelFR.levelID, 3);
}

TEST(Settings, AWordLanguageChosenWhileTheyOpenLeavesNoOverlay) {
    MenuPlayer player{8};
    // Uses tap() and not open(), which would wait until the animation is over. The choice has to
    // fall while the panel is still Showing.
    player.tap("btnSettings");
    ASSERT_EQ(KPX::findUI("SettingsUI")->getPanelState(), KPXPanelState::Showing);
    player.tapAtOnce("SettingsUI", "btnWordsSpain");
    player.settleOn(kMenu);
    EXPECT_EQ(GameData::loadedLanguage, "Spain");
    EXPECT_TRUE(player.reads("Play"));
    player.tap("btnPlay");
    // Winning a level shows that the screen takes input again.
    player.win(1);
}

TEST(Settings, TheInterfaceLanguageChangesEveryScreenButNotThePuzzles) {
    MenuPlayer player{8};
    player.open("btnSettings", kSettings);
    player.open("btnLanguages", {"MainMenuUI", "SettingsUI", "LanguageUI"});
    player.open("btnFrench", kSettings);
    EXPECT_TRUE(player.reads("Réglages"));
    player.open("btnClose", kMenu);
    EXPECT_TRUE(player.reads("Niveau 8"));
    player.open("btnPlane", {"JourneyUI"});
    EXPECT_TRUE(player.reads("Forêt"));

    player.restart();
    player.settleOn(kMenu);
    EXPECT_TRUE(player.reads("Niveau 8"));
    EXPECT_EQ(GameData::loadedLanguage, "English");
}

TEST(Settings, TheLanguageDialogMarksTheCurrentOneAndTheLinksShareOneSize) {
    MenuPlayer player{8};
    GC::game()->language = "French";
    // The language was set directly in the game state, so the restart lets the screens start out
    // in French.
    player.restart();
    player.settleOn(kMenu);
    player.open("btnSettings", kSettings);
    std::set<float> sizes;
    for (const char* link : {"btnLanguages", "btnFeedback", "btnPrivacyPolicy", "btnAboutUs"}) {
        const auto* label = sight::nodesNamed(link).at(0)->findDeep("label")->get<Text>();
        EXPECT_FALSE(label->overflows()) << link;
        // The set keeps each different size once: 24, 24, 22 and 24 would leave two entries and
        // fail.
        sizes.insert(label->shownFontSize());
    }
    EXPECT_EQ(sizes.size(), 1) << "Confidentialité is no smaller than its neighbours";

    player.open("btnLanguages", {"MainMenuUI", "SettingsUI", "LanguageUI"});
    for (const char* language : {"btnEnglish", "btnFrench", "btnSpain"}) {
        const bool isMarked = sight::nodesNamed(language).at(0)->findDeep("currentMark")->isActiveInScene();
        // The string_view compares characters. With == on two char pointers only the addresses
        // would be compared.
        EXPECT_EQ(isMarked, std::string_view{language} == "btnFrench") << language;
    }
}

TEST(Settings, EverySwitchIsKeptAcrossARestartAndCanBeSwitchedBack) {
    const auto states = [] {
        const GameConfig& game = *GC::game();
        // All six values are bool, so this is a std::vector<bool>, whose flip() is used below to
        // turn every expected state around at once.
        return std::vector{game.isMusic,           game.isSound,
                           game.isVibrate,         game.isNotification,
                           game.isTrackingEnabled, KPX::gameCenter()->isPlayerConnected()};
    };
    MenuPlayer player{8};
    auto expected = states();
    // The first round inverts every state and the second brings it back, so both directions of
    // each switch are checked, whatever its starting value. Each round compares before and after a
    // restart, which tells a switch that fails from one that is not saved.
    for (int round = 0; round < 2; ++round) {
        player.open("btnSettings", kSettings);
        for (const char* name : {"Music", "Sound", "Haptic", "Notifications", "Tracking", "GameServices"}) {
            player.tap(std::string("switch") + name);
        }
        player.open("btnClose", kMenu);
        expected.flip();
        EXPECT_EQ(states(), expected) << "at once";
        player.restart();
        player.settleOn(kMenu);
        EXPECT_EQ(states(), expected);
    }
}

TEST(Settings, LinksLeadToTheAddressesOfTheBuild) {
    MenuPlayer player{8,
                      {.settings = {{"website", "https://example.org"}, {"supportEmail", "a@example.org"}}}};
    player.open("btnSettings", kSettings);
    // The order of the taps is the order in which the links are checked below.
    for (const char* button : {"btnAboutUs", "btnPrivacyPolicy", "btnFeedback"}) player.tap(button);
    const auto& links = player.device.openedLinks;
    // Stops here if a link is absent, since the lines below index the list.
    ASSERT_EQ(links.size(), 3U);
    EXPECT_EQ(links[0], "https://example.org/about-us/");
    EXPECT_EQ(links[1], "https://example.org/privacy-policy/");
    // Only the beginning is compared, so further text in the mail is left open.
    EXPECT_TRUE(links[2].starts_with("mailto:a@example.org?subject=Feedback%20-%20Ombrila")) << links[2];
}

TEST(Menus, NoTextIsCutInAnyLanguageOnAnyScreen) {
    const std::pair<const char*, Screen> cases[] = {
        {"French", Screen::phone()}, {"Spain", Screen::tablet()}, {"English", Screen::tallPhone()}};
    for (const auto& [language, screen] : cases) {
        // Level 300 puts a three-digit number into the texts, which need more room than those of
        // an early level.
        MenuPlayer player{300, {.screen = screen}};
        GC::game()->updateLanguage(language);
        // A day later the gift is offered, and the list below relies on it: card4 and the first
        // btnClose belong to that panel.
        player.restart(24h);
        player.wait(4s);
        // One continuous path: each btnClose closes what the button before it opened, so leaving
        // out or moving an entry changes where the later taps land.
        for (const char* button : {"card4", "btnClose", "coinCounter", "btnClose", "btnSettings", "btnClose",
                                   "btnPlane", "btnOpenMissions"}) {
            player.tap(button);
            player.wait(2s);
            EXPECT_EQ(player.cutTexts(), Panels{}) << language << " after " << button;
        }
    }
}

}  // namespace
}  // namespace ombrila
