#pragma once

#include "platform/local/ads/adverts.h"

namespace ombrila {

/// The strip at the bottom of the screen, above a tall phone's home bar.
class BannerAd final : public Component {
public:
    /// Its card fits within this much of the safe area's bottom.
    static constexpr float kHeight = 112;

    /// Across the screen, behind the card.
    Image* background = nullptr;

    void showAdvert(const Advert& advert) const;
};

/// An empty strip on `root`, which covers the screen.
BannerAd& buildBannerAd(Node& root);

}  // namespace ombrila
