#pragma once

namespace ombrila {

/// How analytics know the steps of the tutorial, each of which is a level won.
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

}  // namespace ombrila
