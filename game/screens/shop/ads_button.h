#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/scene/component.h"
#include "framework/ui/kit/basics.h"
#include "services/game/ad_placements.h"

namespace ombrila {

class VelqoButton;
class VelqoLabel;

/// Pays coins for a video. All such buttons share one cool-down, which outlasts a restart, and one
/// daily cap.
class VelqoAdsButton final : public Component {
public:
    /// The preference with the time of the last video, in seconds since 1970.
    static constexpr const char* LastWatchedShopUI = "LastWatchedShopUI";
    static constexpr const char* localize_shopui_get_free_coins = "shopui_get_free_coins";

    VelqoButton* btnWatchAds = nullptr;
    /// Lies over the button, and halves its brightness.
    Node* shade = nullptr;
    /// Takes the button's place during the cool-down, and holds the two labels.
    Node* countdown = nullptr;
    VelqoLabel* lTimer = nullptr;
    VelqoLabel* lNextAds = nullptr;
    Node* dialogNoMoreAds = nullptr;
    VelqoLabel* lDialogNoMoreAds = nullptr;

    AdId adID = AdId::DefaultRewards;
    bool isInShop = false;
    /// Runs after a video that was watched to its end. The coins are paid and saved by then.
    std::function<void(bool success, int coins)> delegateEndVideo;

    void onRefresh();
    void updateButtonAdsStatus() { onRefresh(); }
    void setAdId(AdId id) { adID = id; }
    static bool canShowMoreAds();
    /// The cool-down, in seconds.
    static std::int64_t refreshValue();

private:
    void whenAwake() override;
    void eachFrame() override;

    void loadAndRefreshAdsButtons();
    std::int64_t secondsLeft() const;
    void drawCountdown();
    void onClickedWatchAds();
    void showNoMoreAds();
    void onVideoEnded(bool success);

    std::int64_t lastWatched = -1;
    std::int64_t drawnSeconds = -1;
};

namespace kit {

/// The place must have a size. The note that the day's videos are used up appears above it.
VelqoAdsButton* adsButton(Node& parent, std::string name, const Place& place);

}  // namespace kit

}  // namespace ombrila
