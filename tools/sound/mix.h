#pragma once

#include "tools/sound/samples.h"
#include "tools/sound/score.h"

namespace ombrila::sound {

/// Plays all parts in their room, at the sound's loudness. An effect starts and ends in silence; a loop's
/// end runs into its start. Throws std::runtime_error when the sound is silent or would clip.
Recording mix(const Sound& sound);

}  // namespace ombrila::sound
