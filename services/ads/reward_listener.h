#pragma once

namespace ombrila {

/// Implemented by a screen that shows a button for a video.
class RewardAdsInterface {
public:
    /// A video may have become ready, or been used up.
    virtual void onRewardedAdsIsUpdated() = 0;

protected:
    ~RewardAdsInterface() = default;
};

}  // namespace ombrila
