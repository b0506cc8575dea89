/*
 * Runs the reveal as a chain of timed steps. Showing the panel stores the rewards, fills the item
 * views and leaves them at scale zero; play then starts the confetti and the first wait. Each wait
 * ends in completeBtnFunc, which settles the current item and moves on to the next, until none is
 * left and the claim button returns. One pending wait and currentAnimButton are the whole state of
 * the chain.
 */
#include "game/screens/achievements/achieve_ui.h"

#include "engine/tween/tweens.h"
#include "engine/widgets/grid_layout.h"
#include "framework/core/utils/utils.h"
#include "framework/ui/animation/particle_groups.h"
#include "framework/ui/controls/button.h"
#include "framework/ui/text/label.h"
#include "game/screens/achievements/achieve_item.h"
#include "game/screens/sounds.h"

namespace ombrila {

namespace {

constexpr float kGrowSeconds = 0.35f;
// Untouched, six rewards take 0.25 + 6 * 0.65 = 4.15 seconds until the claim button is back.
constexpr float kFirstItemDelaySeconds = 0.25f;
constexpr float kItemIntervalSeconds = 0.65f;

}  // namespace

AchieveUI* AchieveUI::create() {
    return KPXGuiPanelInterface::create<AchieveUI>(kName);
}

AchieveUI& AchieveUI::onShowWithItems(GameRewardItem::List list) {
    AchieveUI& panel = *create();
    panel.onShow();
    panel.itemsToShow = std::move(list);
    // Cut after create and onShow, since waking sets CountOfGridItems from the slots. Of eight
    // rewards with six slots, the last two are dropped from the view.
    if (std::ssize(panel.itemsToShow) > CountOfGridItems) panel.itemsToShow.resize(CountOfGridItems);
    panel.prepareView();
    return panel;
}

AchieveUI& AchieveUI::onShowWithItem(std::shared_ptr<GameRewardItem> item) {
    return onShowWithItems({std::move(item)});
}

// Call it after onShowWithItems, whose prepareView hides this text and the custom title.
AchieveUI& AchieveUI::showThankYouText() {
    KPXUtils::enable(objThankYouForSupport);
    return *this;
}

AchieveUI& AchieveUI::showCustomTitleText(const std::string& text) {
    lCustomText->show();
    lCustomText->setText(text);
    return *this;
}

AchieveUI& AchieveUI::play() {
    onStartShowPanel();
    return *this;
}

bool AchieveUI::onHide() {
    KPXUtils::disable(objThankYouForSupport);
    particleConfeti->stopParticles();
    // Drops the pending step, so that the chain does not go on behind a hidden panel.
    clearTweenWait();
    return VelqoPanel::onHide();
}

void AchieveUI::onAwake(KPXData& /*data*/) {
    overrideInAnimation(Animation::ScaleIn, kGrowSeconds);
    CountOfGridItems = static_cast<int>(objectPositionsList.size());
    btnClaimAll->addOnClickDelegate(withClick([this] { onSaveAndHide(); }));
    btnMakeFaster->addOnClickDelegate([this] { onClickMakeItFaster(); });
}

void AchieveUI::prepareView() {
    // The items are kept from one showing to the next, so this creates them at the first and finds
    // enough of them later.
    while (std::ssize(gridItemsList) < CountOfGridItems) {
        gridItemsList.push_back(oneAchieveItem.instantiate(gridLayout->node()).get<AchieveBtnScript>());
    }
    // A layout that stayed on would hold the items in their cells, and they are to fly there.
    gridLayout->setEnabled(false);

    clearTweenWait();
    KPXUtils::disable(objThankYouForSupport);
    lCustomText->hide();
    // The way out, should the reveal never be played.
    btnClaimAll->show();
    KPXUtils::enable(particleConfeti);
    particleConfeti->stopParticles();
    for (int position = 0; position < std::ssize(gridItemsList); ++position) {
        AchieveBtnScript& view = *gridItemsList[position];
        // An item may still be flying from an earlier showing, and that tween would fight the new
        // scale and position.
        stopTweens(view.node());
        view.node().setScale(0);
        createButton(view, position);
    }
}

void AchieveUI::createButton(AchieveBtnScript& view, int position) {
    const bool hasReward = position < std::ssize(itemsToShow);
    view.node().setActive(hasReward);
    // With two rewards, the items at positions 2 to 5 stay inactive.
    if (!hasReward) return view.disableBtn();
    // completeBtnFunc finds the next reward as btnID + 1, so this must stay equal to the position
    // in both lists.
    view.btnID = position;
    view.initAs({}, position, this);
    view.attachValues(itemsToShow[position]->getReward(), itemsToShow[position]->getRewardSprite());
}

void AchieveUI::onStartShowPanel() {
    particleConfeti->playParticles();
    btnClaimAll->hide();
    tweenWait(kFirstItemDelaySeconds, [this] { startPlayingItemsAnimations(); });
}

void AchieveUI::revealFrom(int position) {
    // Ends the chain. An empty list comes here at once from position 0.
    if (position >= std::ssize(itemsToShow)) return btnClaimAll->show();
    // The callback reads currentAnimButton, which animateObject sets just below, so it must not
    // run before this method is done.
    tweenWait(kItemIntervalSeconds, [this] { completeBtnFunc(); });
    animateObject(position);
}

void AchieveUI::animateObject(int position) {
    currentAnimButton = gridItemsList[position];
    // World positions, because the item, the start and the slots do not share a parent.
    currentAnimButton->node().setWorldPosition(startPosition->worldPosition());
    currentAnimButton->showButton(objectPositionsList[position]->worldPosition());
}

void AchieveUI::completeBtnFunc() {
    currentAnimButton->tweenCompleteShow();
    revealFrom(currentAnimButton->btnID + 1);
}

void AchieveUI::onClickMakeItFaster() {
    // Touches just the wait that is pending, be it the first delay or the gap after an item. With
    // none pending a tap does nothing.
    if (isTweenWaiting()) closeTweenWait();
}

}  // namespace ombrila
