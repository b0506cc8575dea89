#pragma once

#include <cstdint>

#include "engine/scene/component.h"

namespace ombrila {

class Image;
class VelqoLabel;

enum class FreeAdsState { NoMore = 0, Waiting = 1, LoadingAds = 2, Available = 3 };

/// The button that trades a video for a letter, with its limits and the cool-down between videos.
class FreeAdsButtonCheckerScript final : public Component {
public:
    Node* counterParent = nullptr;
    VelqoLabel* lCounter = nullptr;
    /// Says why there are no more videos, on a plate that is its parent.
    VelqoLabel* lNoHintAvailable = nullptr;
    VelqoLabel* lText = nullptr;
    Image* topIcon = nullptr;
    Image* rightIcon = nullptr;

    void updateButtonStatus();
    void onClickAdsFreeHint();

private:
    static constexpr std::int64_t kNoCountdown = -1;

    void whenEnabled() override { showReason(false); }
    void eachFrame() override;
    static FreeAdsState findState();
    void showReason(bool isShown) const;
    void showCountdown();
    void hideCountdown();
    std::int64_t secondsLeft() const;

    FreeAdsState adsState = FreeAdsState::LoadingAds;
    /// The time of the last video, in seconds since 2010.
    std::int64_t startTimerS = kNoCountdown;
    std::int64_t shownSeconds = kNoCountdown;
    /// The next video has been asked for during this countdown.
    bool wasAskedForAds = false;
};

}  // namespace ombrila
