#pragma once

#include "engine/widgets/slider.h"
#include "platform/local/ads/adverts.h"

namespace ombrila {

/// An ad that covers the game and swallows its taps until the player closes it.
class FullScreenAd : public Component {
public:
    /// Only a video calls it: once, when it reaches its end.
    Action onWatched;
    Action onClosed;

    Node* card = nullptr;
    Image* picture = nullptr;

    void close();

protected:
    void whenEnabled() override;
};

/// One that runs for five seconds, of which time in the background is no part.
class VideoAd final : public FullScreenAd {
public:
    static constexpr float kSeconds = 5;

    /// One of these two shows: the first while it runs, the second afterwards.
    Node* whileRunning = nullptr;
    Node* afterEnd = nullptr;
    VelqoLabel* lCountdown = nullptr;
    Slider* progress = nullptr;

private:
    void whenEnabled() override;
    void eachFrame() override;
    void whenPaused(bool isPaused) override;
    void showProgress();

    float secondsWatched_ = 0;
    int secondsShown_ = 0;
    /// The frame after an absence reports time in which nobody watched.
    bool skipsFrame_ = false;
};

/// These two build on an inactive node that covers the screen.
FullScreenAd& buildInterstitialAd(Node& root, const Advert& advert);
FullScreenAd& buildVideoAd(Node& root, const Advert& advert);

}  // namespace ombrila
