#pragma once

namespace ombrila {

/// Names a level: its id, and whether it is played as the daily challenge.
struct CurrentLevel {
    int level = -1;
    bool isChallenge = false;

    static constexpr CurrentLevel create(int level, bool isChallenge) { return {level, isChallenge}; }
    static constexpr CurrentLevel none() { return {}; }

    bool operator==(const CurrentLevel&) const = default;
};

}  // namespace ombrila
