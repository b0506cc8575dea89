#pragma once

#include <string>
#include <vector>

#include "engine/draw/picture.h"
#include "engine/scene/component.h"

namespace ombrila {

class KPXGuiPanelInterface;

/// Another game of the maker's, from the list in the remote configuration.
struct OurAds {
    std::string gameName;
    int priority = -1;
    std::string gameLinkIOS;
    std::string gameLinkAndroid;
    /// Paths in the cloud's storage.
    std::string photoAndroid;
    std::string photoIOS;

    const std::string& getImageLink() const { return photoAndroid; }
    const std::string& getGameLink() const { return gameLinkAndroid; }
    /// The picture's name in the data folder; empty when the link gives none that stays in there.
    std::string getImageLinkAsFileName() const;
    /// Empty when it is missing or damaged.
    Picture getImage() const;
    /// True when the picture is there; otherwise it is fetched for a later session.
    bool downloadImageIfNeed() const;
};

/// Shows one of the maker's other games at the start of a session, at most once a day. It needs a
/// node of its own, which it destroys after a showing.
class KPXOurAds : public Component {
public:
    /// Preferences: the day of the last showing, the entry shown then, and the list.
    static constexpr const char* KEY_wasShownAdsAtDay = "wasShownAdsAtDay";
    static constexpr const char* KEY_prev_ads = "prev_ads";
    static constexpr const char* KEY_our_ads_s = "our_ads_s";
    static constexpr const char* pathToAdsInResources = "Panels/OurAdsUI";

    static KPXOurAds* ads() { return instance.get(); }
    /// Keeps the list, and fetches its pictures.
    static void updateRemoteSettings(const std::string& json);
    /// The entries of the kept list, up to the first that is malformed.
    static std::vector<OurAds> listed();
    /// Those of them whose pictures are there. The other pictures are fetched.
    static std::vector<OurAds> parse();

    /// The action runs once, when the promotion is over or was skipped.
    void showAds(Action ifAdsIsSkiped);
    void onShowAdsWindow(const Picture& picture);
    void destroyAndCallDelegates();

protected:
    void whenAwake() override;

private:
    /// Logs the reason when there is nothing to show.
    bool chooseAd();

    static inline Handle<KPXOurAds> instance;

    Handle<KPXGuiPanelInterface> mainAdsParent;
    OurAds currentAd;
    Action endDel;
};

class VelqoOurAdsPanel : public KPXOurAds {};

void buildPromotionPanel(Node& root);

}  // namespace ombrila
