#pragma once

#include <vector>

#include "framework/ui/panels/ui_controller.h"
#include "game/model/data/current_level.h"
#include "game/model/data/dictionary_model.h"

namespace ombrila {

class CoinCounter;
class MainMenuUI;

/// Opens every screen and every level; reached as `UIController::UI()`. Any callback may be empty.
class UIController final : public KPXUIController<UIController> {
public:
    /// Continues the current level unless told to restart; any other starts afresh, as do the
    /// tutorial's. An unknown level changes nothing.
    void onPlayMap(CurrentLevel newLevel, bool restartLevel);
    /// The level in progress, or else the first.
    void onPlayActiveMap();
    void onPlayActiveChallengeMap();
    void openTutorialUI();
    void onStartNewLevelForSave(CurrentLevel level);

    void openWinGameUI(std::vector<DictionaryPtr> unlockedDictionaryWords);
    /// The caller shows it.
    MainMenuUI* openMainMenuUI();
    void openShopUI(CoinCounter* coinCounter, Action onCloseDelegate);
    void openDictionaryUI(std::vector<DictionaryPtr> listOfItems, Action onCloseDelegate);
    void openSettingsUI(Action onCloseDelegate);

private:
    void justStartGameFirst() override;
    void justStartGameNormal(bool isFreshStart) override;
};

}  // namespace ombrila
