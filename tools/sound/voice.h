#pragma once

#include "tools/sound/samples.h"
#include "tools/sound/score.h"

namespace ombrila::sound {

/// One note of an instrument, held for `seconds`, until it has died away.
Signal playNote(const Instrument& instrument, double frequency, double seconds);

}  // namespace ombrila::sound
