#include "game/screens/templates.h"

#include "engine/scene/template.h"

namespace ombrila {

void registerScreenTemplates(Templates& templates) {
    templates.add("FreezeInvisibleUI", buildFreezeInvisible);
    templates.add("FreezeUI", buildFreeze);
    templates.add("WaitingUI", buildWaiting);
    templates.add("GamesUI", buildLevelScreen);
    templates.add("DialogRVAsk", buildVideoQuestion);
    templates.add("BuyHintDialogUI", buildDefinitionOffer);
    templates.add("DialogHintUI", buildDefinitionHint);
    templates.add("FinishGameUI", buildWinScreen);

    templates.add("MainMenuUI", buildMainMenu);
    templates.add("JourneyUI", buildJourney);
    templates.add("MissionsUI", buildMissions);
    templates.add("ShopUI", buildShop);
    templates.add("SettingsUI", buildSettings);
    templates.add("DictionaryUI", buildDictionary);
    templates.add("DailyRewardUI", buildDailyReward);
    templates.add("AchieveUI", buildAchievements);
    templates.add("DeveloperUI", buildDeveloperList);
    templates.add("LogUIDialog", buildLogViewer);
    templates.add("PswdUI", buildDeveloperCoins);
    templates.add("DialogUI", buildMessageDialog);
    templates.add("DialogTutorialUI", buildTutorialDialog);
    templates.add("DialogTutorialDictUI", buildTutorialDictDialog);
    templates.add("LanguageUI", buildLanguageDialog);
    templates.add("AboutDialog", buildAboutDialog);
    templates.add("DialogShareUI", buildShareDialog);
    templates.add("SolveWordDialog", buildSolveWordDialog);
}

}  // namespace ombrila
