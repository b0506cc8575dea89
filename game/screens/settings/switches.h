#pragma once

#include "framework/ui/controls/toggle.h"

namespace ombrila {

/// A switch that clicks, as every button of the game does.
class SettingsSwitch : public VelqoToogleButtonScript {
    void whenAwake() override;
};

/// Signs the player in to the game services, or out. Off is remembered as a refusal, so that the
/// next start does not sign in either.
class GameServicesSwitch final : public SettingsSwitch {
    bool getCustomState() override;
    void updateCustomState(bool isOn) override;
};

/// The consent to tracking. The services hear of a change at once, and not only at the next start.
class TrackingSwitch final : public SettingsSwitch {
    bool getCustomState() override;
    void updateCustomState(bool isOn) override;
};

}  // namespace ombrila
