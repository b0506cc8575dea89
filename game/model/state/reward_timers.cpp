/*
 * Decides from the clock when rewards and the rate request may be offered.
 * `recountGameConfigTimes` first corrects stored times, then measures the pause since the last
 * opening, and last lets the reward list move on. The reward list and the rate request count in
 * minutes, the free rewards in seconds, and the daily reward compares dates, so the units must not
 * be mixed. The list opens in order, one entry per elapsed day.
 */
#include "game/model/state/reward_timers.h"

#include <algorithm>

#include <fmt/format.h>

#include "framework/core/game_settings.h"
#include "framework/core/utils/utils.h"
#include "game/model/gc.h"

namespace ombrila {
namespace {

constexpr std::int64_t kSecondsPerMinute = 60;
constexpr std::int64_t kMinutesPerDay = 1440;
constexpr std::int64_t kSecondsPerDay = kMinutesPerDay * kSecondsPerMinute;
// 1440 minutes of 60 seconds make 86400 seconds, so the pause is 43200, or twelve hours.
constexpr std::int64_t kFreeRewardPauseInSeconds = kSecondsPerDay / 2;
constexpr std::int64_t kNeverInSeconds = 999999999;

/// Old saves wrote "never" as 1 too.
constexpr bool isUnset(std::int64_t time) {
    return time <= 1;
}

}  // namespace

void KPXSavableGameConfigOld::setDefValues() {
    timeBetweenLastOpen = timeLastRewardUnlocked = timeLastOpenApp = 0;
    // Zero lies before any present time, so all free rewards are available at once, and the zeroed
    // unlock time lets the first list entry open without a wait.
    freeStuff = {};
    rewardsListToClaim = {};
    resetValues();
}

void KPXSavableGameConfigOld::recountGameConfigTimes() {
    const std::int64_t now = KPXUtils::getTimeInMinutes();
    // Times ahead of a clock that was set back count as now, so that no wait outlasts its length.
    timeLastShowRateAppDialog = std::min(timeLastShowRateAppDialog, now);
    timeLastRewardUnlocked = std::min(timeLastRewardUnlocked, now);
    if (isUnset(timeLastShowRateAppDialog)) timeLastShowRateAppDialog = now;
    // Must be worked out before the next line overwrites the old time. A last opening at minute
    // 5000 and a start at 5090 give 90.
    timeBetweenLastOpen = isUnset(timeLastOpenApp) ? 0 : now - timeLastOpenApp;
    timeLastOpenApp = now;
    // Comes after the correction of `timeLastRewardUnlocked`, on which the decision to unlock
    // depends.
    updateRewardList();
}

bool KPXSavableGameConfigOld::canShowDailyRewardDialog() const {
    return !KPXGameSettings::isFirstOpen && timeDailyRewardLast != KPXUtils::getTodaysDate();
}

void KPXSavableGameConfigOld::updateDailyRewardLastDate() {
    timeDailyRewardLast = KPXUtils::getTodaysDate();
}

void KPXSavableGameConfigOld::clearDailyRewardLastDate() {
    KPX::i("Clearing daily rewards...");
    timeDailyRewardLast = -1;
}

bool KPXSavableGameConfigOld::canShowRateDialog() {
    if (wasRateClicked) {
        KPX::i("Game was already rated");
        return false;
    }
    const std::int64_t now = KPXUtils::getTimeInMinutes();
    // An unset time starts the wait at this call, so the answer is false now and the dialog can
    // come a day later. This is why the method is not const.
    if (isUnset(timeLastShowRateAppDialog)) timeLastShowRateAppDialog = now;
    // The comparison is strict: after exactly 1440 minutes the answer is still false, after 1441
    // it is true.
    return timeLastShowRateAppDialog < now - kMinutesPerDay;
}

void KPXSavableGameConfigOld::updateLastShowRateDialogDate() {
    timeLastShowRateAppDialog = KPXUtils::getTimeInMinutes();
    KPX::d(fmt::format("updateLastShowRateDialogDate to: {}", timeLastShowRateAppDialog));
}

void KPXSavableGameConfigOld::updateRewardList() {
    // Finds the first entry that is neither unlocked nor claimed; the list is worked through from
    // the front.
    auto* next = std::ranges::find_if(rewardsListToClaim, [](std::uint8_t state) {
        return state != kRewardUnlocked && state != kRewardClaimed;
    });
    if (next == rewardsListToClaim.end()) return;
    // The increment hands over the old position and moves `next` past it, so that the fill below
    // does not lock the entry again. With states 2, 1, 0, 0 entry 2 is unlocked and the fill
    // begins at entry 3. If no unlock is due, the fill begins at entry 2.
    if (canUnlockReward()) unlockReward(static_cast<int>(next++ - rewardsListToClaim.begin()));
    std::fill(next, rewardsListToClaim.end(), kRewardLocked);
}

bool KPXSavableGameConfigOld::checkRewardIndex(int index, const char* operation) const {
    if (index >= 0 && index < std::ssize(rewardsListToClaim)) return true;
    KPX::e(
        fmt::format("{} - Can't claim reward with id: {} because rewardsListToClaim is null or id is too big",
                    operation, index));
    return false;
}

bool KPXSavableGameConfigOld::canUnlockReward() const {
    // Here exactly 1440 minutes are enough, unlike in `canShowRateDialog`.
    return timeLastRewardUnlocked <= KPXUtils::getTimeInMinutes() - kMinutesPerDay;
}

void KPXSavableGameConfigOld::unlockReward(int index) {
    // The index is checked before it is used. An entry that is already open or claimed is left
    // alone, so a repeated call does not restart the day's wait.
    if (!checkRewardIndex(index, "unlockReward") || rewardsListToClaim[index] != kRewardLocked) return;
    rewardsListToClaim[index] = kRewardUnlocked;
    timeLastRewardUnlocked = KPXUtils::getTimeInMinutes();
}

void KPXSavableGameConfigOld::claimReward(int index) {
    if (checkRewardIndex(index, "claimReward")) rewardsListToClaim[index] = kRewardClaimed;
}

int KPXSavableGameConfigOld::getRewardsState(int index) const {
    // A bad index is logged and reads as locked.
    return checkRewardIndex(index, "getRewardsState") ? rewardsListToClaim[index] : kRewardLocked;
}

std::int64_t KPXSavableGameConfigOld::getNeedTimeToNextReview() const {
    // The count begins at the second entry, so a first entry that is still locked does not by
    // itself cause a wait.
    if (std::count(rewardsListToClaim.begin() + 1, rewardsListToClaim.end(), kRewardLocked) == 0) return -1;
    // The stored minutes are turned into seconds first. An unlock at minute 1000 is second 60000
    // and the next is due at 146400, so at second 100000 there are 46400 left.
    const std::int64_t left =
        timeLastRewardUnlocked * kSecondsPerMinute + kSecondsPerDay - KPXUtils::getTimeInSeconds();
    return left < 0 ? kSecondsPerDay : left;
}

void KPXSavableGameConfigOld::clearAllRewardsAndStartAgain(int numberOfLists) {
    rewardsListToClaim = {};
    // Goes round the lists: with 3 of them, the id runs 0, 1, 2 and back to 0.
    if (++rewardListID >= numberOfLists) rewardListID = 0;
    // Makes the new list wait a full day for its first unlock. The save comes last so that it can
    // include these changes.
    timeLastRewardUnlocked = KPXUtils::getTimeInMinutes();
    GC::save();
}

bool KPXSavableGameConfigOld::isFreeRewardAvailableFor(int index) const {
    return isFreeRewardIndex(index) && freeStuff[index] <= KPXUtils::getTimeInSeconds();
}

std::int64_t KPXSavableGameConfigOld::claimFreeRewardAndSetFor(int index) {
    if (!isFreeRewardIndex(index)) return -1;
    // The assignment's value is returned, so the caller gets the very time that was stored.
    return freeStuff[index] = KPXUtils::getTimeInSeconds() + kFreeRewardPauseInSeconds;
}

std::int64_t KPXSavableGameConfigOld::getFreeRewardTimeToRewardsInSecFor(int index) const {
    // A bad index gives a very long wait, because -1 would read as available.
    if (!isFreeRewardIndex(index)) return kNeverInSeconds;
    return isFreeRewardAvailableFor(index) ? -1 : freeStuff[index] - KPXUtils::getTimeInSeconds();
}

}  // namespace ombrila
