#pragma once

#include <array>
#include <cstdint>

#include "framework/core/save/savable_game_config.h"

namespace ombrila {

/// The part of the player's state that goes by the calendar: starts, rewards and the rate request.
class KPXSavableGameConfigOld : public KPXSavableGameConfig {
public:
    /// The states of `rewardsListToClaim`.
    static constexpr std::uint8_t kRewardLocked = 0, kRewardUnlocked = 1, kRewardClaimed = 2;

    bool wasTutorialShowed = false;
    bool wasIntroShowed = false;
    /// These three are in minutes, the moments counted from 1970.
    std::int64_t timeLastOpenApp = 0;
    std::int64_t timeBetweenLastOpen = 0;
    std::int64_t timeLastRewardUnlocked = 0;
    std::array<std::uint8_t, 18> rewardsListToClaim{};
    std::uint8_t rewardListID = 0;
    int needTimeToUnlockInMin = 0;
    int freeStuffRefreshTime = 0;
    /// When each free reward is available again, in seconds since 1970.
    std::array<std::int64_t, 5> freeStuff{};
    /// The date (`KPXUtils::getTodaysDate`) on which the daily reward was last claimed.
    std::int64_t timeDailyRewardLast = 0;

    void setDefValues() override;
    void recountGameConfigTimes() override;

    bool canShowDailyRewardDialog() const;
    void updateDailyRewardLastDate();
    void clearDailyRewardLastDate();

    bool canShowRateDialog() override;
    void updateLastShowRateDialogDate() override;
    void updateGameWasRateState(bool rated) { wasRateClicked = rated; }

    // The reward list, which unlocks one entry a day. A bad index is logged.

    bool canUnlockReward() const;
    void unlockReward(int index);
    void claimReward(int index);
    int getRewardsState(int index) const;
    /// In seconds; -1 when no entry is left to wait for.
    std::int64_t getNeedTimeToNextReview() const;
    void clearFirstRewardForTutorial() { rewardsListToClaim.front() = kRewardUnlocked; }
    void clearAllRewardsAndStartAgain(int numberOfLists);

    // Free rewards, each available again half a day after its claim.

    bool isFreeRewardAvailableFor(int index) const;
    /// Returns when it is next available; -1 for a bad index.
    std::int64_t claimFreeRewardAndSetFor(int index);
    /// -1 when it is available.
    std::int64_t getFreeRewardTimeToRewardsInSecFor(int index) const;

private:
    void updateRewardList();
    bool checkRewardIndex(int index, const char* operation) const;
    bool isFreeRewardIndex(int index) const { return index >= 0 && index < std::ssize(freeStuff); }
};

}  // namespace ombrila
