#pragma once

#include <string>
#include <vector>

#include "framework/ui/list/list_panel.h"

namespace ombrila {

class KPXLabel;
class VelqoButton;
class VelqoLabel;

struct DevButtonType {
    std::string buttonText;
    Action btnActionDel;

    static DevButtonType create(std::string text, Action action) {
        return {std::move(text), std::move(action)};
    }
};

/// One row of the developer's list.
class BtnDeveloperScript final : public KPXButtonBaseScript {
public:
    KPXLabel* lName = nullptr;
    VelqoButton* btnMain = nullptr;

    void updateButton(const std::any& data, int position) override;
    void updateValue(const std::string& text) const;
};

/// A list of actions for developers. It stops the game's time until `justResumeTheGame`.
class KPXDeveloperUI : public VelqoInfinityGridPanel {
public:
    static constexpr const char* kName = "DeveloperUI";

    static KPXDeveloperUI* create();
    static void justResumeTheGame();
    /// Ends the run, and leaves nothing of the player on the device.
    static void onClickedReset();

    int getCount() override { return static_cast<int>(listOfActions.size()); }
    void onUpdateButton(KPXButtonBaseScript& item, int position) override;
    void onNotifyFromButton(int btnID, int actionID) override;

protected:
    /// Fills `listOfActions`.
    virtual void createAllAvailableButtons() = 0;

    void onAwake(KPXData& data) override;
    void onShowUpdate() override;
    void onShowLateUpdate() override { resetPosition(); }

    std::vector<DevButtonType> listOfActions;
};

class DeveloperUI final : public KPXDeveloperUI {
    void onAwake(KPXData& data) override;
    void createAllAvailableButtons() override;
};

/// Makes the developer rich.
class PswdUI final : public VelqoPanel {
public:
    static constexpr const char* kName = "PswdUI";
    static constexpr int kCoins = 70'000;

    VelqoLabel* lLabel = nullptr;

    static PswdUI* create();
    void onClicked();
};

/// In a developer's build, F1 opens the list of actions, F2 the log and F3 the coins.
class DeveloperKeys final : public Component {
    void eachFrame() override;
};

}  // namespace ombrila
