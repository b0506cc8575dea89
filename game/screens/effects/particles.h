#pragma once

#include "engine/effects/particle_system.h"

namespace ombrila {

/// The game's kinds of particles.
namespace particles {

/// One burst in all directions from a point.
ParticleOptions sparkles(int count, float speed);
ParticleOptions stars(int count, float speed);
ParticleOptions confettiBurst(int count, float speed);
/// Falls from a line of that width, past the bottom of any screen.
ParticleOptions confettiRain(float width, float seconds);

}  // namespace particles

}  // namespace ombrila
