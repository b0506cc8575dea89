#pragma once

#include "services/analytics/analytics.h"

namespace ombrila {

class GCAnalytics : public KPXAnalytics {
public:
    using KPXAnalytics::KPXAnalytics;

    struct TutorialParts {
        static constexpr const char* Tutorial1 = "first_tut";
        static constexpr const char* Tutorial2 = "second_tut";
        static constexpr const char* Tutorial3 = "third";
        static constexpr const char* Tutorial4 = "forth";
        static constexpr const char* Tutorial5 = "third_tut";
        static constexpr const char* Tutorial6 = "six";
        static constexpr const char* Tutorial7 = "seven";
        static constexpr const char* Tutorial8 = "ten_final";
    };

    void trackTutorial(const std::string& part) { track("tutorial_" + part); }
};

}  // namespace ombrila
