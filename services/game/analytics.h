/*
 * Adds tutorial tracking to the base analytics.
 */
#pragma once

#include "game/model/rules/tutorial_parts.h"
#include "services/analytics/analytics.h"

namespace ombrila {

class GCAnalytics : public KPXAnalytics {
public:
    using KPXAnalytics::KPXAnalytics;

    using TutorialParts = ombrila::TutorialParts;

    // The part "intro" is tracked as tutorial_intro.
    void trackTutorial(const std::string& part) { track("tutorial_" + part); }
};

}  // namespace ombrila
