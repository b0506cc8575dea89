#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/machine/clock.h"

namespace ombrila {

class Pilot;

/// Carries out one line, such as "tap btnPlay", and returns its answer. Throws when it fails.
nlohmann::ordered_json runCommand(Pilot& pilot, const std::string& line);

/// The panels, the texts and the buttons on the screen, and the player's state.
nlohmann::ordered_json dumpOfGame();

/// Reads "YYYY-MM-DDTHH:MM" in UTC. Throws on anything else.
CalendarTime parseDate(const std::string& text);

}  // namespace ombrila
