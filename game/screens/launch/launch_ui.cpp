/*
 * Moves the loading bar from a shared counter: start-up code raises it, and each frame copies it
 * to the slider.
 */
#include "game/screens/launch/launch_ui.h"

#include "engine/widgets/slider.h"
#include "game/screens/dialogs/language_dialog.h"

namespace ombrila {

namespace {

constexpr float kMilestones = 10;

}  // namespace

KPXGuiPanelInterface* LaunchUI::getLanguageDialog() {
    return LanguageDialog::getLanguageDialog(false);
}

void StartLogoUI::incrementProgress() {
    // The counter is a plain int, so it is changed on the main thread alone, which also reads it.
    KPX::runOnMain([] { ++loadingValue; });
}

void StartLogoUI::onAwake(KPXData& data) {
    LaunchUI::onAwake(data);
    setAnimationAsFullScreen();
    overrideInAnimation(Animation::None, 0.35f);
    overrideOutAnimation(Animation::FadeOut, 0.15f);
    loadingValue = 0;
    // Three milestones out of ten fill 30% of the bar.
    loadingSlider->maxValue = kMilestones;
    loadingSlider->setValue(0);
}

void StartLogoUI::eachFrame() {
    LaunchUI::eachFrame();
    loadingSlider->setValue(static_cast<float>(loadingValue));
}

}  // namespace ombrila
