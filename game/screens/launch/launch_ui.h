#pragma once

#include "framework/ui/panels/launch_panel.h"
#include "framework/ui/panels/overlay_panels.h"

namespace ombrila {

class Slider;

class FreezeUI final : public KPXFreezeUI {};
class WaitingUI final : public KPXWaitingUI {};

class LaunchUI : public KPXLaunchUI {
protected:
    KPXGuiPanelInterface* getLanguageDialog() override;
};

/// The loading screen, whose bar fills as start-up passes its milestones.
class StartLogoUI final : public LaunchUI {
public:
    Slider* loadingSlider = nullptr;

    /// Any thread.
    static void incrementProgress();

private:
    void onAwake(KPXData& data) override;
    void eachFrame() override;

    static inline int loadingValue = 0;
};

/// Builds the loading screen, inactive, for the root's `startLogoUI`.
StartLogoUI& addLoadingScreen(Node& launchLayer);

}  // namespace ombrila
