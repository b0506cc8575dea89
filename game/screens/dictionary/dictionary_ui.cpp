#include "game/screens/dictionary/dictionary_ui.h"

#include <algorithm>

#include "engine/base/utf8.h"
#include "framework/core/interface_root.h"
#include "framework/ui/kit/theme.h"
#include "framework/ui/layout/layout_utils.h"
#include "game/model/gc.h"
#include "game/screens/dictionary/dictionary_items.h"
#include "game/screens/sounds.h"
#include "game/screens/widgets/fades.h"

namespace ombrila {

namespace {

constexpr float kSlideInSeconds = 0.35f;
constexpr float kSlideOutSeconds = 0.2f;

/// Above the entry, for the card's title and its close button.
constexpr float kTextTop = 112;
/// Below it, with the row of neighbours and without.
constexpr float kRoomForNeighbours = 150;
constexpr float kRoomWithoutNeighbours = theme::cardPadding;
constexpr float kGapAboveNeighbours = 24;
constexpr float kShortestCard = 360;
/// For the picture and the words that stand in the place of no entries.
constexpr float kEmptyCard = 640;
/// Kept free above and below the card, for the banner and the top bar.
constexpr float kClearance = 150;

}  // namespace

DictionaryUI* DictionaryUI::create() {
    return KPXGuiPanelInterface::create<DictionaryUI>(kName);
}

DictionaryUI& DictionaryUI::onShowWithDict(DictionaryList list) {
    // The show would be ignored, and the list must stay the one that is on the screen.
    if (isWorking()) return *this;
    unlockedWords = std::move(list);
    dictionaryType =
        unlockedWords.empty() ? DictionaryType::DictionaryNormal : DictionaryType::DictionaryAlreadySet;
    onShow();
    return *this;
}

void DictionaryUI::onAwake(KPXData& /*data*/) {
    overrideInAnimation(Animation::FromBottom, kSlideInSeconds);
    overrideOutAnimation(Animation::ToBottom, kSlideOutSeconds);
    KPXButton::addClickIfExist(btnLeft, withClick([this] { onClickedLeft(); }));
    KPXButton::addClickIfExist(btnRight, withClick([this] { onClickedRight(); }));
    KPXButton::addClickIfExist(btnClose, withClick([this] { onClickClose(); }));
}

float DictionaryUI::bannerInset() {
    return GC::get()->areAdsAvailable() ? kInsetWithBanner : kInsetWithoutBanner;
}

void DictionaryUI::onShowUpdate() {
    UILayoutUtils::setBottom(*panelDependsOnBanner, bannerInset());
    if (dictionaryType == DictionaryType::DictionaryNormal) {
        if (!GC::getActiveLevel()) {
            // A panel that is being shown cannot close, only hide. The opener may set its callback next.
            onHide();
            return runOnMain(whileAlive(*this, [this] { callOnHideDelegate(KPXButtonType::DialogClose); }));
        }
        unlockedWords = LevelModel::getUnlockedDictionaryWords(true);
    }
    std::ranges::reverse(unlockedWords);
    updateControlsVisibility(unlockedWords.size() > 1);
    showEntry(0);
}

void DictionaryUI::updateControlsVisibility(bool isVisible) const {
    bottomControls->setActive(isVisible);
}

void DictionaryUI::showEntry(int position) {
    activeID = position;
    checkButtons();
    onRefreshDictionaryText();
}

void DictionaryUI::checkButtons() {
    const auto count = static_cast<int>(unlockedWords.size());
    activeID = std::max(std::min(activeID, count - 1), 0);
    const auto leadTo = [&](const OneButtonDictionaryScript& button, int neighbour) {
        const bool exists = neighbour >= 0 && neighbour < count;
        button.node().setActive(exists);
        if (exists) button.setWordName(utf8::toUpper(unlockedWords[neighbour]->word));
    };
    leadTo(*btnLeft, activeID - 1);
    leadTo(*btnRight, activeID + 1);
}

void DictionaryUI::onRefreshDictionaryText() const {
    textItem->node().setActive(!unlockedWords.empty());
    emptyNote->setActive(unlockedWords.empty());
    if (!unlockedWords.empty()) textItem->updateButton(*unlockedWords[activeID]);
    fitCardToEntry();
}

void DictionaryUI::fitCardToEntry() const {
    const float below = bottomControls->isActive() ? kRoomForNeighbours : kRoomWithoutNeighbours;
    Node& area = textItem->node();
    area.stretch({theme::cardPadding, kTextTop, theme::cardPadding, below});
    const float tallest = static_cast<float>(KPXRoot::getHeightUI()) - 2 * kClearance;
    const float height =
        unlockedWords.empty()
            ? kEmptyCard
            : std::clamp(kTextTop + textItem->wordsHeight(area.size().x) + kGapAboveNeighbours + below,
                         kShortestCard, tallest);
    // The card hangs in a frame that reaches below it by the banner's inset.
    Node& frame = *panelDependsOnBanner->parent();
    frame.place(anchor::center, {0, -bannerInset() / 2}, {frame.size().x, height + bannerInset()});
}

void DictionaryUI::onClickClose() {
    onClose([this] { darkScript->onDisable(); });
}

}  // namespace ombrila
