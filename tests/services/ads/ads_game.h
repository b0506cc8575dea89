/*
 * Provides a started game around an ads manager and a mediation service chosen by the test. The
 * factory given to AdsGame makes the service, PlainAds wraps it and adds no rules of its own, and
 * the constructor returns once the manager can work with ads. Tests then request ads through
 * AdsGame, which writes each finished callback into one string, so that number, order and result
 * can be compared at once.
 */
#pragma once

#include <gtest/gtest.h>

#include "framework/ui/kit/basics.h"
#include "framework/ui/panels/overlay_panels.h"
#include "framework/ui/panels/panel.h"
#include "services/ads/ads_manager.h"
#include "services/ads/mediation_adapter.h"
#include "services/game/game_settings.h"
#include "services/module_factory.h"
#include "tests/support/test_game.h"

namespace ombrila {

inline constexpr int kInterstitial = 0;
inline constexpr int kVideo = 50;
inline constexpr int kBanner = 100;

/// The manager with none of the game's rules.
class PlainAds final : public KPXAdsMgr {
public:
    explicit PlainAds(std::unique_ptr<AdMediation> service) {
        mobileAds = std::make_unique<MediationVelqoAds>(std::move(service));
    }

    // The ID is ignored, so all video placements share one ad unit, and all interstitials another.
    std::string convertIDtoRewardAds(int) const override { return "video"; }
    std::string convertIDtoInterstitialAds(int) const override { return "interstitial"; }

private:
    void attachBase() override {
        mobileAds->onDelegateBeforeShowBaner = [this](int ID) { showBanner(ID); };
    }
    // The request queue moves on only when it is called, so it needs this in each frame.
    void eachFrame() override { updateAdsRequestQueue(); }
};

/// A started game whose ads are ready to be requested.
class AdsGame : public TestGame {
public:
    explicit AdsGame(const ModuleFactory<AdMediation>& makeService, const TestEngineOptions& options = {})
        : TestGame(options, [makeService](Node& node) {
              // The freeze panel is built from a template by name, so the template is registered
              // before the manager is added.
              engine().templates().add(KPXFreezeUI::kName, [](Node& root) {
                  root.add<KPXFreezeUI>();
                  kit::backdrop(root);
              });
              node.add<TestRoot>();
              node.add<GCGameSettings>();
              node.add<PlainAds>(makeService());
          }) {
        // EXPECT and not ASSERT, because the fatal macros return from the function and cannot be
        // used in a constructor.
        EXPECT_TRUE(start());
        EXPECT_TRUE(run.runUntil([] { return ads().canWorkWithAds(); }));
    }

    static KPXAdsMgr& ads() { return *KPXAdsMgr::Instance(); }
    // The panel may exist and yet be hidden, so finding it is not enough.
    static bool isFrozen() {
        const KPXGuiPanelInterface* panel = KPX::findUI(KPXFreezeUI::kName);
        return panel && panel->node().isActiveInScene();
    }

    /// These two note each callback in `ends`: "I", and "R" followed by whether it paid.
    void showInterstitial() {
        ads().showInterstitialAd(kInterstitial, [this] { ends += "I "; });
    }
    void showVideo() {
        ads().showRewardAd(kVideo, [this](bool isEarned) { ends += isEarned ? "R+ " : "R- "; });
    }

    // Entries stand in the order in which the callbacks ran, each followed by a space: "R- I " is
    // an unpaid video and then an interstitial.
    std::string ends;
};

}  // namespace ombrila
