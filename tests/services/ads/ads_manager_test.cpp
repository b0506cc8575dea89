/*
 * Drives the ads manager with a service that raises no ad event by itself, so any order of
 * loading, showing, rewarding, failing and closing can be played. ScriptedGame turns short text
 * steps into requests to the manager or events from the service. The service hands events to the
 * listener set on it, and the manager's callbacks end up in the game's ends string. The tests
 * compare that string, the freeze panel, the time scale and the recorded loads.
 */
#include <set>
#include <sstream>

#include <gmock/gmock.h>

#include "tests/services/ads/ads_game.h"

namespace ombrila {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Type = AdEvent::Type;
using enum KPXAdsType;

/// A service whose every event comes from the test.
class ScriptedService final : public AdMediation {
public:
    std::set<KPXAdsType> ready;
    std::vector<KPXAdsType> loads;
    int bannersCreated = 0;
    bool isBannerShown = false;
    std::string userId;

    void send(KPXAdsType kind, Type type) {
        // Must come before the listener is told, so that a manager asking isReady in answer to the
        // event already gets true.
        if (type == Type::Loaded) ready.insert(kind);
        // Events carry the placement of one fixed ID per kind, for example 50 for a video,
        // whichever ID the test requested.
        const int ID = kind == AdsReward ? kVideo : kind == AdsBanner ? kBanner : kInterstitial;
        listener_({kind, type, KPXAdsBase::getPlacementAd(ID), {}, AdError{"network", "message", "7"}, {}});
    }

private:
    std::string platformName() const override { return "Scripted"; }
    void setIsAgeRestrictedUser(bool) override {}
    void setHasUserConsent(bool) override {}
    void setDoNotSell(bool) override {}
    void setUserId(const std::string& id) override { userId = id; }
    void setVerboseLogging(bool) override {}
    void setSdkKey(const std::string&) override {}
    // Sets the flag first and passes the resulting true on, so isInitialized already holds while
    // done runs. There is no delay to wait for.
    void initialize(std::function<void(bool)> done) override { done(isInitialized_ = true); }
    bool isInitialized() const override { return isInitialized_; }
    void setListener(std::function<void(const AdEvent&)> listener) override {
        listener_ = std::move(listener);
    }
    void load(KPXAdsType kind, const std::string&) override { loads.push_back(kind); }
    bool isReady(KPXAdsType kind, const std::string&) const override { return ready.contains(kind); }
    // Showing uses up the loaded ad, so the next one needs another Loaded event. Nothing is
    // reported here; the test sends the reward and the closing itself.
    void show(KPXAdsType kind, const std::string&) override { ready.erase(kind); }
    void createBanner(const std::string&, BannerPosition) override { ++bannersCreated; }
    void setBannerBackgroundColor(const std::string&, Color) override {}
    void showBanner(const std::string&) override { isBannerShown = true; }
    void hideBanner(const std::string&) override { isBannerShown = false; }

    bool isInitialized_ = false;
    std::function<void(const AdEvent&)> listener_;
};

struct ScriptedGame {
    // Has to be declared before game: the factory fills it while game is being built, and a later
    // declaration would set it back to null afterwards. The game owns the service, so the pointer
    // is good for as long as the game lives.
    ScriptedService* service = nullptr;
    AdsGame game{[this] {
        auto made = std::make_unique<ScriptedService>();
        service = made.get();
        return made;
    }};

    /// A step is "offline", or R or I followed by ".show" or by a dot and an event.
    void play(const std::string& steps) {
        static const std::map<std::string, Type> events{{"loaded", Type::Loaded},
                                                        {"noFill", Type::LoadFailed},
                                                        {"broken", Type::DisplayFailed},
                                                        {"reward", Type::ReceivedReward},
                                                        {"hidden", Type::Hidden}};
        std::istringstream words{steps};
        // Two frames run after each step, the last one included, so that work put off to a later
        // frame is done before the next step or check. An empty string runs no frames.
        for (std::string step; words >> step; game.run.runFrames(2)) {
            if (step == "offline") {
                KPXGameSettings::isInternet = false;
            } else if (step.ends_with(".show")) {
                step[0] == 'R' ? game.showVideo() : game.showInterstitial();
            } else {
                // Drops the first two characters, so "R.noFill" looks up "noFill". An unknown name
                // makes at() throw instead of being passed over.
                service->send(step[0] == 'R' ? AdsReward : AdsInterstitial, events.at(step.substr(2)));
            }
        }
    }
};

TEST(Ads, InAnyOrderOfEventsEachCallbackRunsOnceAndTheFreezePanelGoes) {
    const struct {
        /// After these steps an ad is up, if there are any; after the second ones none is.
        const char* opening;
        const char* closing;
        // What the callbacks must have noted by the end. In the last row the second request comes
        // while an ad is up and is refused at once with "R- "; the first video, already rewarded,
        // adds "R+ " when it closes.
        const char* ends;
    } cases[] = {
        {"R.loaded R.show R.reward", "R.hidden", "R+ "},
        {"R.loaded R.show", "R.hidden", "R- "},
        {"R.loaded R.show", "R.hidden R.reward R.hidden", "R- "},
        {"R.loaded R.show", "R.broken R.hidden", "R- "},
        {"R.loaded R.show", "R.noFill R.reward R.hidden", "R- "},
        {"R.loaded R.show R.reward offline", "R.hidden R.hidden", "R+ "},
        {"R.loaded R.show R.reward R.hidden R.loaded R.show", "R.hidden", "R+ R- "},
        {"I.loaded I.show", "I.hidden I.hidden", "I "},
        {"I.loaded I.show", "I.broken I.hidden", "I "},
        // Nothing to show.
        {"", "R.show I.show", "R- I "},
        {"", "R.loaded I.loaded offline R.show I.show", "R- I "},
        {"", "R.noFill I.broken R.hidden I.hidden", ""},
        // The other kind's trouble, and requests while an ad is up.
        {"R.loaded R.show I.noFill I.broken I.hidden", "R.reward R.hidden", "R+ "},
        {"I.loaded I.show R.noFill R.broken R.reward R.hidden", "I.hidden", "I "},
        {"R.loaded I.loaded R.show R.reward I.show", "R.hidden", "I R+ "},
        {"R.loaded I.loaded I.show R.show", "I.hidden", "R- I "},
        {"R.loaded R.show R.reward R.loaded R.show", "R.hidden", "R- R+ "},
    };
    for (const auto& [opening, closing, ends] : cases) {
        SCOPED_TRACE(std::string(opening) + " | " + closing);
        ScriptedGame ads;
        ads.play(opening);
        const bool isUp = *opening != '\0';
        // While an ad is up, the open flag, the freeze panel and the stopped time have to agree.
        EXPECT_EQ(KPXAdsMgr::isAdsOpen(), isUp);
        EXPECT_EQ(AdsGame::isFrozen(), isUp);
        EXPECT_EQ(engine().time().scale, isUp ? 0 : 1);

        ads.play(closing);
        EXPECT_EQ(ads.game.ends, ends);
        EXPECT_FALSE(KPXAdsMgr::isAdsOpen());
        EXPECT_FALSE(AdsGame::isFrozen());
    }
}

TEST(Ads, ACallbackMayStartTheNextAd) {
    ScriptedGame ads;
    ads.play("R.loaded I.loaded");
    // The next ad is requested from inside the callback of the first. If the manager cleared its
    // state after that call, it would wipe out the interstitial just opened.
    AdsGame::ads().showRewardAd(kVideo, [&](bool) { ads.game.showInterstitial(); });
    ads.play("R.hidden");
    EXPECT_TRUE(KPXAdsMgr::isAdsOpen());
    ads.play("I.hidden");
    // The video was requested with the test's own callback, which writes nothing, so the
    // interstitial alone is noted.
    EXPECT_EQ(ads.game.ends, "I ");
    EXPECT_FALSE(AdsGame::isFrozen());
}

TEST(Ads, TheQueueLoadsAfterFiveSecondsAndThenEveryThirtyWhileTimeStands) {
    ScriptedGame ads;
    // With game time stopped, the queue has to count real time or it would never load.
    engine().time().scale = 0;
    AdsGame::ads().requestRewardAd(kVideo);
    AdsGame::ads().requestRewardAd(kVideo);
    AdsGame::ads().requestInterstitialAd(kInterstitial);
    ads.game.run.runFor(4800ms);
    EXPECT_THAT(ads.service->loads, IsEmpty());
    ads.game.run.runFor(300ms);
    // 4.8 s and 0.3 s make 5.1 s, just past the first round. The interstitial goes first although
    // it was requested last, and the doubled video request has led to one load so far.
    EXPECT_THAT(ads.service->loads, ElementsAre(AdsInterstitial, AdsReward));

    ads.play("R.noFill I.noFill");
    EXPECT_EQ(AdsGame::ads().getLatestErrorFor(AdsReward), "network\nmessage\nCode: 7");
    ads.game.run.runFor(29s);
    EXPECT_EQ(ads.service->loads.size(), 2U);
    // 29 s and 62 s span several rounds of 30 s. The video, requested twice, is loaded once more
    // after its failure; the interstitial, requested once, is not.
    ads.game.run.runFor(62s);
    EXPECT_THAT(ads.service->loads, ElementsAre(AdsInterstitial, AdsReward, AdsReward));
}

TEST(Ads, APlacementThatSharesItsUnitLoadsAgain) {
    // Another ID on the same unit. The scripted events name the placement of ID 50, so their
    // outcome must also free the unit for a request made with 54.
    constexpr int kShopVideo = 54;
    for (const char* outcome : {"R.noFill", "R.loaded R.show R.hidden"}) {
        ScriptedGame ads;
        AdsGame::ads().requestRewardAd(kShopVideo);
        // Six seconds reach the first round of the queue, and the 31 s further down reach the next
        // ones. A unit still taken for loading would swallow a later request and leave fewer than
        // three loads.
        ads.game.run.runFor(6s);
        ads.play(outcome);
        AdsGame::ads().requestRewardAd(kShopVideo);
        ads.game.run.runFor(31s);
        ads.play("R.noFill");
        AdsGame::ads().requestRewardAd(kShopVideo);
        ads.game.run.runFor(31s);
        EXPECT_EQ(ads.service->loads.size(), 3U) << outcome;
    }
}

TEST(Ads, ListenersHearOfVideosForAsLongAsTheyLive) {
    struct Listener final : Component, RewardAdsInterface {
        int calls = 0;
        void onRewardedAdsIsUpdated() override { ++calls; }
    };
    ScriptedGame ads;
    auto& gone = ads.game.run.panels().addChild("gone").add<Listener>();
    auto& staying = ads.game.run.panels().addChild("staying").add<Listener>();
    AdsGame::ads().addRewardedListener(&gone);
    AdsGame::ads().addRewardedListener(&staying);
    // The listener goes without signing off, so the manager has to notice that itself or it would
    // call a destroyed object.
    gone.node().destroy();
    ads.play("I.loaded R.loaded");
    // Two ads were loaded, but the interstitial does not count as news about videos.
    EXPECT_EQ(staying.calls, 1);
}

TEST(Ads, AnAbsenceDuringAnAdStartsNoSessionAndLeavesTimeStopped) {
    ScriptedGame ads;
    ads.play("R.loaded R.show");
    // An hour away would be long enough to tempt the game into counting a new session or starting
    // time again, but the ad is still up.
    ads.game.run.goAway(1h);
    ads.game.run.runFor(1s);
    EXPECT_EQ(KPX::conf()->sessions, 1);
    EXPECT_EQ(engine().time().scale, 0);
    ads.play("R.reward R.hidden");
    EXPECT_EQ(ads.game.ends, "R+ ");
}

TEST(Ads, TheServiceKnowsThePlayerOnlyWithConsent) {
    ScriptedGame ads;
    // Until consent is given, the service gets this placeholder in place of the player's ID.
    EXPECT_EQ(ads.service->userId, "unknown");
    AdsGame::ads().setTrackingStatus(true);
    EXPECT_EQ(ads.service->userId, KPX::UniqueID());
}

TEST(Banner, IsMadeAlsoAfterItWasHiddenOrFailedAndHidesOffline) {
    ScriptedGame ads;
    KPXAdsMgr& manager = AdsGame::ads();
    // Hides a banner that does not exist yet; this must not keep the next call from making it.
    manager.hideBanner(kBanner);
    manager.showBanner(kBanner);
    manager.showBanner(kBanner);
    // The second showBanner finds a banner already requested and makes no other.
    EXPECT_EQ(ads.service->bannersCreated, 1);

    // After a failure there is nothing left to show again, so the next request has to create a new
    // banner.
    ads.service->send(AdsBanner, Type::LoadFailed);
    manager.hideBanner(kBanner);
    manager.showBanner(kBanner);
    EXPECT_EQ(ads.service->bannersCreated, 2);
    ads.service->send(AdsBanner, Type::Loaded);
    EXPECT_TRUE(ads.service->isBannerShown);

    // Losing the connection must not stop hiding, or the banner would stay on screen.
    KPXGameSettings::isInternet = false;
    manager.hideBanner(kBanner);
    EXPECT_FALSE(ads.service->isBannerShown);
}

}  // namespace
}  // namespace ombrila
