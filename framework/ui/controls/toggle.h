#pragma once

#include <functional>

#include "engine/scene/node.h"

namespace ombrila {

enum class KPXButtonToogleType {
    soundButton,
    musicButton,
    vibrateButton,
    notificationButton,
    adsTargetingButton,
    /// Its state is the subclass's.
    customButton,
    /// One of a group of choices: a click reports `btnID` and leaves it on.
    oneWayButton,
};

/// An on/off switch beside a `KPXButton`, bound to one of the player's settings. It changes the
/// setting but does not save it.
class KPXToogleButtonScript : public Component {
public:
    KPXButtonToogleType buttonType = KPXButtonToogleType::soundButton;
    int btnID = -1;
    std::function<void(int btnID)> delegateOnChangeAction;
    /// What is shown while it is on, and while it is off.
    Node* btnEnable = nullptr;
    Node* btnDisable = nullptr;
    bool btnState = true;
    /// Forces the setting off and ignores clicks.
    bool turnOff = false;
    bool disableClickWhenButtonIsDisabled = true;

    void refreshButtonStatus();
    /// Shows that state, and writes no setting.
    void updateButtonStateWithoutNotify(bool on);
    void onClickedChangeButtonState();
    void changeButtonState();
    void turnOffBtn();

protected:
    virtual bool getCustomState() { return false; }
    virtual void updateCustomState(bool /*newValue*/) {}

    void whenAwake() override;
    void whenEnabled() override { refreshButtonStatus(); }
    void whenStarted() override { refreshButtonStatus(); }

private:
    bool* boundSetting() const;
    void readState();
};

class VelqoToogleButtonScript : public KPXToogleButtonScript {};

}  // namespace ombrila
