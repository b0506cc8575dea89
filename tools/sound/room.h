#pragma once

#include "tools/sound/samples.h"

namespace ombrila::sound {

/// Adds the echoes of a warm hall, and lengthens the signal by their tail. Each channel hears a slightly
/// different hall, which is what makes stereo sound wide.
void addRoom(Signal& signal, double amount, int channel);

}  // namespace ombrila::sound
