#pragma once

#include <vector>

#include "engine/scene/template.h"

namespace ombrila {

/// Of every screen and dialog.
std::vector<Template> screenTemplates();
/// Makes them known by their names.
void registerScreenTemplates(Templates& templates);

// Each builds one screen or dialog into an inactive node, and is defined beside its class.

void buildFreezeInvisible(Node& root);
void buildFreeze(Node& root);
void buildWaiting(Node& root);
void buildLevelScreen(Node& root);
void buildVideoQuestion(Node& root);
void buildDefinitionOffer(Node& root);
void buildDefinitionHint(Node& root);
void buildWinScreen(Node& root);

void buildMainMenu(Node& root);
void buildJourney(Node& root);
void buildMissions(Node& root);
void buildShop(Node& root);
void buildSettings(Node& root);
void buildDictionary(Node& root);
void buildDailyReward(Node& root);
void buildAchievements(Node& root);
void buildDeveloperList(Node& root);
void buildLogViewer(Node& root);
void buildDeveloperCoins(Node& root);
void buildMessageDialog(Node& root);
void buildTutorialDialog(Node& root);
void buildTutorialDictDialog(Node& root);
void buildLanguageDialog(Node& root);
void buildAboutDialog(Node& root);
void buildShareDialog(Node& root);
void buildSolveWordDialog(Node& root);

}  // namespace ombrila
