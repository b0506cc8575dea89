#pragma once

#include <string>

#include "tools/sound/samples.h"

namespace ombrila::sound {

/// The bytes of a 16-bit PCM WAV file.
std::string encodeWave(const Recording& recording);

}  // namespace ombrila::sound
