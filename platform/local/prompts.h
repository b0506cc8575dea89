#pragma once

#include "services/consent/tracking_prompt.h"
#include "services/rating/rating.h"

namespace ombrila {

/// Asks about tracking with yes and no as equals, and keeps the answer in the preferences.
class LocalTrackingPrompt final : public TrackingPrompt {
public:
    static constexpr const char* kAnswerPreference = "trackingPromptAnswer";

    void request(std::function<void(bool)> answered) override;
    void revise(bool isAllowed) override;
};

/// Asks whether the player likes the game. There is no store, so the answer goes no further.
class LocalRatingDialog final : public RatingHelper {
public:
    void onRateApp(Action rated, Action declined, Action failed) override;
};

}  // namespace ombrila
