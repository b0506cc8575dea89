/*
 * Pairs the name of each screen or dialog with the function that builds its nodes, and hands the
 * pairs to a Templates registry. The names are plain strings, so the compiler does not notice when
 * one differs from the name that a panel is created with, such as ShopUI::kName.
 */
#include "game/screens/templates.h"

namespace ombrila {

// Makes a new list at each call. A further screen needs its build function declared in the header
// and its pair added here.
std::vector<Template> screenTemplates() {
    return {
        {"FreezeInvisibleUI", buildFreezeInvisible},
        {"FreezeUI", buildFreeze},
        {"WaitingUI", buildWaiting},
        {"GamesUI", buildLevelScreen},
        {"DialogRVAsk", buildVideoQuestion},
        {"BuyHintDialogUI", buildDefinitionOffer},
        {"DialogHintUI", buildDefinitionHint},
        {"FinishGameUI", buildWinScreen},

        {"MainMenuUI", buildMainMenu},
        {"JourneyUI", buildJourney},
        {"MissionsUI", buildMissions},
        {"ShopUI", buildShop},
        {"SettingsUI", buildSettings},
        {"DictionaryUI", buildDictionary},
        {"DailyRewardUI", buildDailyReward},
        {"AchieveUI", buildAchievements},
        {"DeveloperUI", buildDeveloperList},
        {"LogUIDialog", buildLogViewer},
        {"PswdUI", buildDeveloperCoins},
        {"DialogUI", buildMessageDialog},
        {"DialogTutorialUI", buildTutorialDialog},
        {"DialogTutorialDictUI", buildTutorialDictDialog},
        {"LanguageUI", buildLanguageDialog},
        {"AboutDialog", buildAboutDialog},
        {"DialogShareUI", buildShareDialog},
        {"SolveWordDialog", buildSolveWordDialog},
    };
}

void registerScreenTemplates(Templates& templates) {
    for (const Template& recipe : screenTemplates()) templates.add(recipe.name, recipe.build);
}

}  // namespace ombrila
