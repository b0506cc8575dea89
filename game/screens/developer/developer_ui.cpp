/*
 * Runs the developer's list of actions, the coin panel and the keys that open them. A row takes
 * its position in the list as its button id; a tap sends that id back to the panel, which runs the
 * action stored at that index. The order of listOfActions is therefore the order on screen.
 */
#include "game/screens/developer/developer_ui.h"

#include "engine/engine.h"
#include "framework/core/game_settings.h"
#include "framework/core/utils/utils.h"
#include "framework/ui/controls/button.h"
#include "framework/ui/text/label.h"
#include "game/model/gc.h"
#include "game/screens/developer/game_files.h"
#include "game/screens/developer/log_viewer.h"
#include "game/screens/dialogs/dialog_utils.h"
#include "game/screens/sounds.h"

namespace ombrila {

namespace {

constexpr float kGrowSeconds = 0.35f;

}  // namespace

void BtnDeveloperScript::updateButton(const std::any& /*data*/, int /*position*/) {
    // The id is read when the tap comes, not when the handler is added, so a reused row reports
    // the position it was last given.
    btnMain->addOnClickDelegate([this] { notifyParentWithId(btnID); });
}

void BtnDeveloperScript::updateValue(const std::string& text) const {
    lName->setText(text);
}

KPXDeveloperUI* KPXDeveloperUI::create() {
    // This class is abstract, so what is created under the name must be a concrete subclass;
    // buildDeveloperList adds DeveloperUI.
    return KPXGuiPanelInterface::create<KPXDeveloperUI>(kName);
}

void KPXDeveloperUI::onAwake(KPXData& /*data*/) {
    listOfActions.clear();
    createAllAvailableButtons();
}

void KPXDeveloperUI::onShowUpdate() {
    KPXUtils::updateTime(0);
    KPX::checkInternetConnection();
    refreshGridItems();
}

void KPXDeveloperUI::justResumeTheGame() {
    KPXUtils::updateTime(1);
}

void KPXDeveloperUI::onClickedReset() {
    // Only notes the save folder and the picture names; the files are deleted when the run ends.
    eraseGameFilesAtRunEnd();
    engine().preferences().clear();
    // The root saves nothing more once the game is closing.
    KPXGameSettings::isClosing = true;
    engine().requestQuit();
    KPX::i("onClickedReset");
}

void KPXDeveloperUI::onUpdateButton(KPXButtonBaseScript& item, int position) {
    item.initAs({}, position, this);
    // The cast relies on buildActionRow, which puts a BtnDeveloperScript on the rows of this list.
    // A position past the end makes at() throw.
    static_cast<BtnDeveloperScript&>(item).updateValue(listOfActions.at(position).buttonText);
}

void KPXDeveloperUI::onNotifyFromButton(int btnID, int /*actionID*/) {
    listOfActions.at(btnID).btnActionDel();
}

void DeveloperUI::onAwake(KPXData& data) {
    overrideInAnimation(Animation::ScaleIn, kGrowSeconds);
    KPXDeveloperUI::onAwake(data);
}

void DeveloperUI::createAllAvailableButtons() {
    listOfActions = {
        DevButtonType::create("show dialog", [] { DialogUtils::showDialogOK("Some example text", {}); }),
        DevButtonType::create("add coins 2", [] {}),
        DevButtonType::create("add coins 3", [] {}),
    };
}

PswdUI* PswdUI::create() {
    return KPXGuiPanelInterface::create<PswdUI>(kName);
}

void PswdUI::onClicked() {
    if (isWorking()) return;
    GC::FS().playClickButton();
    GC::updateValueForCoins(kCoins);
    // Saved after the change, so that the stored balance includes the new coins.
    GC::save();
    onClose();
}

void DeveloperKeys::eachFrame() {
    // The keys do nothing until the game has started, even in a developer's build. They are tested
    // one by one, so two pressed in the same frame open two panels.
    if (!KPX::isDeveloperVersion() || !KPXGameSettings::isGameStarted) return;
    if (KPXUtils::GetKey(Key::F1)) KPXDeveloperUI::create()->onShow();
    if (KPXUtils::GetKey(Key::F2)) KPXLogUIDialog::create()->onShow();
    if (KPXUtils::GetKey(Key::F3)) PswdUI::create()->onShow();
}

}  // namespace ombrila
