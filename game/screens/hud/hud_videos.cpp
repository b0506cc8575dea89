/*
 * Offers rewarded videos in return for a letter or coins. The balloon and the definition hint
 * first ask a question, and a yes leads to playVideo, while the free hint goes there directly.
 * playVideo holds one shared flag, isWaitingForEndAds, from the start of a video to its end, then
 * runs the caller's reward, refreshes the buttons and saves the game.
 */
#include <utility>

#include <fmt/format.h>

#include "engine/scene/node.h"
#include "framework/core/utils/collections.h"
#include "framework/ui/controls/button.h"
#include "game/model/gc.h"
#include "game/screens/effects/coin_counter.h"
#include "game/screens/hints/video_button.h"
#include "game/screens/hints/video_question.h"
#include "game/screens/hud/hud_ui.h"
#include "game/screens/sounds.h"
#include "game/screens/texts/loc.h"
#include "services/analytics/analytics.h"
#include "services/game/game_ads.h"

namespace ombrila {

void GameHudUI::playVideo(AdId placement, AdsInfo cap, int coins, std::function<void(bool)> end) {
    // The exchange tests and sets the flag in one step, so a second call finds true and leaves the
    // running video alone.
    if (std::exchange(isWaitingForEndAds, true)) return;
    // The flag is cleared for an unwatched video too, or no other could start. Saving comes last
    // so that it includes what `end` has just granted.
    const auto finish = [this, end = std::move(end)](bool isWatched) {
        isWaitingForEndAds = false;
        end(isWatched);
        updateAdsButtons();
        GC::save();
    };
    GameAds::get()->showRewardedAds(placement, cap, whileAlive(*this, finish), coins, coinCounter);
}

void GameHudUI::showFreeHintRewardAds() {
    playVideo(AdId::Rewards_FreeHintAds, AdsInfo::DAILY_FREE_HINT, 0, [this](bool isWatched) {
        // The level is looked up when the video ends, not when it starts; if there is none by
        // then, no letter is given.
        const LevelPtr level = GC::getActiveLevel();
        if (isWatched && level) {
            level->incrementRVAdsForThisLevel();
            showRandomHint(HintUnlockType::adsFree, btnAds->node().worldPosition(), kAnyCell);
            GC::FS().playUsedHint();
        }
        freeHintScritpt->updateButtonStatus();
    });
}

// On both early returns delegateDialogClosed is not called, so a caller that gets false must carry
// on by itself.
bool GameHudUI::askForAdsDefinitionHint(int ID, Action delegateDialogClosed) {
    if (!GameAds::get()->isRewardAdAvailable(AdId::Rewards_AdsDefinitionHint)) {
        GameAds::get()->requestRewardAd(AdId::Rewards_AdsDefinitionHint);
        KPX::w("Info that we don't have an ads right now!!");
        showWarning(Loc::gamehudui_no_ads_available_at_this_moment());
        return false;
    }
    if (dontAllowForClick()) {
        KPX::w("askForAdsFreeHint -> dontAllowForClick");
        return false;
    }
    updateAdsButtons();
    DialogRVAsk::askForOneLetter(
        whileAlive(*this, [this, ID, onClosed = std::move(delegateDialogClosed)](KPXButtonType answer) {
            if (onClosed) onClosed();
            if (answer == KPXButtonType::DialogOK) _showAdsHintRewardAds(btnAds->node(), ID);
        }));
    return true;
}

void GameHudUI::_showAdsHintRewardAds(const Node& hintStartObj, int buttonID) {
    updateAdsButtons();
    if (isWaitingForEndAds) return;
    KPX::i(fmt::format("_showAdsHintRewardAds for button {}", buttonID));
    // The start position is copied now, since the node behind the reference may have moved or gone
    // when the video ends.
    playVideo(AdId::Rewards_AdsDefinitionHint, AdsInfo::UNLIMITED, 0,
              [this, buttonID, start = hintStartObj.worldPosition()](bool isWatched) {
                  if (!isWatched) return;
                  KPX::i(fmt::format("_showAdsHintRewardAds success for button {}", buttonID));
                  showRandomHint(HintUnlockType::adsFree, start, buttonID);
                  GC::FS().playUsedHint();
              });
}

void GameHudUI::onClickBalloon() {
    // The question would outlast a level that is won, and stay behind the screens that follow.
    if (GC::game()->isGameWon() || !GameAds::get()->isRewardAdAvailable(AdId::Rewards_InGameBallon)) return;
    GC::FS().playBallonPop();
    KPXAnalytics::trackIfPresent("clicked_on_ballon");
    updateAdsButtons();
    // Rolled once, so that the amount in the question is also the one passed on to the video.
    const int prize = IKPXUtils::GetRandom(GameData::Data_ballonToAdd);
    DialogRVAsk::askForBalloonReward(prize, whileAlive(*this, [this, prize](KPXButtonType answer) {
                                         if (answer == KPXButtonType::DialogOK) _showAdsForBalloon(prize);
                                     }));
}

void GameHudUI::_showAdsForBalloon(int coins) {
    // playVideo would ignore the call anyway, but only after the event had been tracked.
    if (isWaitingForEndAds) return;
    KPXAnalytics::trackIfPresent("show_ballon_ads");
    playVideo(AdId::Rewards_InGameBallon, AdsInfo::ALLOW_BALLOON_DAILY, coins, [](bool isWatched) {
        if (isWatched) KPXAnalytics::trackIfPresent("success_ballon_ads_watched");
    });
}

}  // namespace ombrila
