#pragma once

namespace scenes {

/// Scenes are drawn with x = 0 in the middle and y growing downwards from the top of the sky.
constexpr double kSceneHeight = 1600;

/// How far ground and sky reach to each side: past a background's edge, for the wide journey picture.
constexpr double kSceneReach = 1000;

}  // namespace scenes
