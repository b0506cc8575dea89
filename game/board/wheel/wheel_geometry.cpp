#include "game/board/wheel/wheel_geometry.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace ombrila::SpecialFunctionsUtils {
namespace {

constexpr int kFewLetters = 4;
/// How many discs the wheel is across: for four letters or fewer, for five, and so on.
constexpr std::array kDiscsAcross{3.4f, 3.8f, 4.0f, 4.2f, 4.3f, 4.5f};
constexpr float kRadiusForFew = 0.325f;
constexpr float kRadiusForMany = 0.345f;

/// A finger just beside a disc still means its letter.
constexpr float kReachBeyondDisc = 1.15f;
/// Of the room between a letter and the nearest straight stroke; the rest is for an unsteady hand.
constexpr float kShareOfClearance = 0.88f;

float stepInRadians(int count) {
    return glm::radians(static_cast<float>(getAngleStep(count)));
}

}  // namespace

float getOneLetterInCircleSize(int count, float circleHeight) {
    return circleHeight / kDiscsAcross[std::clamp<int>(count - kFewLetters, 0, kDiscsAcross.size() - 1)];
}

float getOffsetForLetterPositionInWheel(int count, float circleHeight) {
    return circleHeight * (count <= kFewLetters ? kRadiusForFew : kRadiusForMany);
}

int getAngleStep(int count) {
    return 360 / std::max(count, 1);
}

Vec2 getRandomCirclePosition(int count, int degrees, float circleHeight) {
    const float angle = glm::radians(static_cast<float>(degrees));
    return getOffsetForLetterPositionInWheel(count, circleHeight) * Vec2{std::sin(angle), std::cos(angle)};
}

float getPressReach(int count, float circleHeight) {
    const float wanted = getOneLetterInCircleSize(count, circleHeight) / 2 * kReachBeyondDisc;
    if (count < 2) return wanted;
    const float halfwayToNeighbour =
        getOffsetForLetterPositionInWheel(count, circleHeight) * std::sin(stepInRadians(count) / 2);
    return std::min(wanted, halfwayToNeighbour);
}

float getStrokeReach(int count, float circleHeight) {
    if (count < 3) return getPressReach(count, circleHeight);
    // The stroke that comes nearest to a letter is the one between its two neighbours.
    const float clearance =
        getOffsetForLetterPositionInWheel(count, circleHeight) * (1 - std::cos(stepInRadians(count)));
    return std::min(getPressReach(count, circleHeight), clearance * kShareOfClearance);
}

}  // namespace ombrila::SpecialFunctionsUtils
