/*
 * Links tab buttons to pages by index. A tap goes from the button through its callback to
 * `selectTab`, which shows one page in front and updates the look of all buttons. The pages of
 * other tabs are not hidden on a switch; `onHide` does that for the whole bar.
 */
#include "framework/ui/controls/tab_bar.h"

#include <utility>

#include "engine/widgets/grid_layout.h"
#include "framework/ui/panels/panel.h"

namespace ombrila {
namespace {

constexpr Vec2 kTabSpacing{20, 0};

}  // namespace

void KPXTabButtonScript::initAsTabButton(int id, bool startState, OnTabBarChanged callback) {
    btnId = id;
    tabBarDelegate = std::move(callback);
    setSelected(startState);
}

void KPXTabButtonScript::changeButtonState() {
    // A tap on the selected tab ends here, so its page is not shown again.
    if (std::exchange(btnState, true)) return;
    // With a callback, the new look is drawn when the bar selects this button; without one, the
    // button draws it itself.
    tabBarDelegate ? tabBarDelegate(btnId, true) : updateButtonState(true);
}

void KPXTabButtonScript::setSelected(bool isSelected) {
    btnState = isSelected;
    updateButtonState(isSelected);
}

void KPXTabButtonScript::showButton() {
    node().setActive(true);
}

void KPXTabButtonScript::hideButton() {
    node().setActive(false);
}

void KPXTabBarProvider::initTabs() {
    if (std::exchange(tabsInitiated, true)) return;
    if (tabsGrid) {
        tabsGrid->setEnabled(false);
        tabsGrid->startAxis = GridLayout::Axis::Horizontal;
        tabsGrid->spacing = kTabSpacing;
        tabsGrid->alignment = anchor::bottom;
        tabsGrid->arrange();
    }
    for (int id = 0; id < getCount(); ++id) {
        tabButtons[id]->initAsTabButton(id, false, [this](int tapped, bool state) {
            // Runs before the switch, so `lastAndFirstTab` still holds the previous tab here.
            if (tabDelegate) tabDelegate(tapped, state);
            selectTab(tapped);
        });
    }
    node().setScale(1);
}

void KPXTabBarProvider::selectTab(int id) {
    // The first preparation deselects every button, so it must happen before the selection; run
    // later, at waking, it would undo it.
    initTabs();
    if (tabButtons.empty() || guiViews.empty()) return;
    // Set before the loop because `onShowCurrentTab` passes it on for the title.
    lastAndFirstTab = id;
    for (int index = 0; index < getCount(); ++index) {
        if (index == id) {
            onShowCurrentTab(pageAt(index), *tabButtons[index]);
        } else {
            tabButtons[index]->deselectButton();
        }
    }
}

void KPXTabBarProvider::onHide() {
    // `lastAndFirstTab` is kept, so it still tells which tab was open last.
    for (int index = 0; index < getCount(); ++index) onHideCurrentTab(pageAt(index), *tabButtons[index]);
}

void KPXTabBarProvider::onShowCurrentTab(KPXGuiPanelInterface* page, KPXTabButtonScript& button) {
    // A page that is still on its way in ignores the show, but must come to the front all the same.
    if (page) page->onShow().bringToFront();
    button.selectButton();
    if (tabParent) tabParent->updateTitle(lastAndFirstTab);
}

void KPXTabBarProvider::onHideCurrentTab(KPXGuiPanelInterface* page, KPXTabButtonScript& button) {
    if (page) page->onHide();
    button.deselectButton();
}

KPXGuiPanelInterface* KPXTabBarProvider::pageAt(int id) const {
    // Checked against the pages, not the buttons: with three buttons and two pages, tab 2 gives
    // null and its button can still be selected.
    return id >= 0 && id < std::ssize(guiViews) ? guiViews[id] : nullptr;
}

KPXTabButtonScript* KPXTabBarProvider::buttonAt(int id) const {
    return id >= 0 && id < getCount() ? tabButtons[id] : nullptr;
}

}  // namespace ombrila
