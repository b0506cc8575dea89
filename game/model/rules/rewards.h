#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "framework/core/save/reward_item.h"

namespace ombrila {

class GameRewardItem : public KPXRewardItem {
public:
    using List = std::vector<std::shared_ptr<GameRewardItem>>;

    static std::shared_ptr<GameRewardItem> create(std::int64_t toAdd, int type, const Picture& icon) {
        return KPXRewardItem::create<GameRewardItem>(toAdd, type, icon);
    }
    int getGameID() const { return rewardType; }
};

/// Amounts for surprise rewards; the oftener one is listed, the likelier it is drawn.
struct RandomRewardsUtils {
    static inline const std::vector<int> coinAmounts = {5, 5, 5, 10, 5, 15, 20, 5, 5, 5, 10, 5,
                                                        5, 5, 5, 5,  5, 5,  10, 5, 5, 5, 5};
    static inline const std::vector<int> itemAmounts = {1, 1, 1, 2, 1, 1, 1, 3, 1, 1, 2,
                                                        3, 1, 5, 1, 1, 1, 1, 1, 1, 2};

    static GameRewardItem::List getDailyRewardsList() { return {}; }
    /// 0 for an empty list.
    static int randomNumberFor(const std::vector<int>& list);
    /// Shows the reward panel, and saves.
    static void randomStarReward();
    static void addToUser();
};

}  // namespace ombrila
