#include "services/game/game_center.h"

#include <algorithm>
#include <cmath>

#include "framework/core/kpx.h"
#include "framework/core/utils/utils.h"
#include "services/game/game_center_module.h"

namespace ombrila {
namespace {

constexpr std::int64_t kMinutesBetweenUpdates = 6;

}  // namespace

void GCGameCenter::attachBase() {
    baseModule = std::make_unique<ServicesGameCenterBase>(makeServices_());
}

void GCGameCenter::onAddAllAchievementsAndLeaderboards() {
    gameCenterItems = GenLeaderboard::productDictionary();
}

std::int64_t GCGameCenter::getLastLeaderboardsUpdateInMinutes() {
    // Only a damaged file has a time outside these, and it would overflow.
    constexpr float kLatest = 1e12f;
    return std::llround(std::clamp(KPX::settingsGet(LEADERBOARDS_SAVE_NAME, 0.0f), 0.0f, kLatest));
}

bool GCGameCenter::canUpdateLeaderboards() {
    const std::int64_t now = KPXUtils::getTimeInMinutes();
    std::int64_t last = getLastLeaderboardsUpdateInMinutes();
    // An update ahead of a clock that was set back counts as one now, so that no wait is longer.
    if (last > now) {
        last = now;
        KPX::settingsSave(LEADERBOARDS_SAVE_NAME, static_cast<float>(now));
    }
    const std::int64_t minutes = now - last;
    KPX::i("Last leaderboards update time in m: " + std::to_string(minutes));
    if (minutes < kMinutesBetweenUpdates) {
        KPX::i("Skip leaderboards updates");
        return false;
    }
    KPX::settingsSave(LEADERBOARDS_SAVE_NAME, static_cast<float>(now));
    return true;
}

void GCGameCenter::update() {
    if (!canUpdateLeaderboards()) return;
    KPX::i("Updating leaderboards...");
    KPX::d("No leaderboard has a score to send");
}

}  // namespace ombrila
