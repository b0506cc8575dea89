#pragma once

namespace ombrila {

class Engine;

/// Puts the game into an engine's empty scene, and wakes it.
void buildGameScene(Engine& engine);

}  // namespace ombrila
