#pragma once

#include "engine/base/geometry.h"

/// The measures of a wheel of `count` letters whose diameter is `circleHeight`.
namespace ombrila::SpecialFunctionsUtils {

inline constexpr int CircleLabelImageOffset = 20;

/// The diameter of a letter's disc.
float getOneLetterInCircleSize(int count, float circleHeight);
/// How far the letters are from the centre.
float getOffsetForLetterPositionInWheel(int count, float circleHeight);
/// Whole degrees from one letter to the next; the last gap takes what is left over.
int getAngleStep(int count);
/// From the centre; the degrees run clockwise from the top.
Vec2 getRandomCirclePosition(int count, int degrees, float circleHeight);
/// The radius within which a stroke takes a letter. A straight stroke between two letters stays
/// outside that of any third.
float getStrokeReach(int count, float circleHeight);
/// The same for the press that begins a stroke, which has no line to keep clear of.
float getPressReach(int count, float circleHeight);

}  // namespace ombrila::SpecialFunctionsUtils
