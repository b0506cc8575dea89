#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace ombrila {

class GridLayout;
class KPXGuiPanelInterface;

using OnTabBarChanged = std::function<void(int tabBarId, bool state)>;

/// One button of a tab bar. A subclass draws its two looks; its click is `changeButtonState`.
class KPXTabButtonScript : public Component {
public:
    bool btnState = true;
    int btnId = 0;

    virtual void initAsTabButton(int id, bool startState, OnTabBarChanged callback);
    virtual void updateButtonState(bool /*state*/) {}
    virtual std::string getButtonText() { return {}; }

    void changeButtonState();
    void selectButton() { setSelected(true); }
    void deselectButton() { setSelected(false); }
    void showButton();
    void hideButton();

private:
    void setSelected(bool isSelected);

    OnTabBarChanged tabBarDelegate;
};

/// Switches between the pages of a panel by bringing one of them to the front.
class KPXTabBarProvider : public Component {
public:
    /// The button and the page of a tab have the same index.
    std::vector<KPXTabButtonScript*> tabButtons;
    std::vector<KPXGuiPanelInterface*> guiViews;
    GridLayout* tabsGrid = nullptr;
    /// Also told of every tab that is tapped.
    OnTabBarChanged tabDelegate;
    /// The current tab.
    int lastAndFirstTab = 0;

    virtual void initTabs();
    void selectTab(int id);
    /// Hides every page.
    void onHide();

    void setParent(KPXGuiPanelInterface* panel) { tabParent = panel; }
    int getCount() const { return static_cast<int>(tabButtons.size()); }
    /// Null outside the tabs.
    KPXGuiPanelInterface* pageAt(int id) const;
    KPXTabButtonScript* buttonAt(int id) const;

protected:
    virtual void onShowCurrentTab(KPXGuiPanelInterface* page, KPXTabButtonScript& button);
    virtual void onHideCurrentTab(KPXGuiPanelInterface* page, KPXTabButtonScript& button);

    void whenAwake() override { initTabs(); }

private:
    KPXGuiPanelInterface* tabParent = nullptr;
    bool tabsInitiated = false;
};

class VelqoTabButtonScript : public KPXTabButtonScript {};
class VelqoTabBarProvider : public KPXTabBarProvider {};

}  // namespace ombrila
