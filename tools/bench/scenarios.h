#pragma once

#include <string>
#include <vector>

#include "tools/bench/frame_meter.h"

/// What the benchmark has the pilot play. The tests hold the counts among the results to their limits.
namespace ombrila::bench {

constexpr int kMostDrawCalls = 25;
constexpr int kLevelsToWarmUp = 5;

/// From anywhere into a level of 12 x 12 cells.
void enterLargestLevel(Pilot& pilot);

/// Spells up to so many words of the open level, but never its last, and has coins fly with each.
std::vector<Frame> playBusily(Pilot& pilot, FrameMeter& meter, int words);

struct Rest {
    std::string screen;
    std::vector<Frame> frames;
};

/// From inside a level, leaves the game alone there, and then on the win screen, menu and journey.
std::vector<Rest> restOnEachScreen(Pilot& pilot, FrameMeter& meter);

/// From inside a level, opens others that each have a new background. Each cost is that of the
/// opening, its frame, and the heaviest later frame: the one that hands the picture to the renderer.
std::vector<Cost> openLevels(Pilot& pilot, FrameMeter& meter);

/// The median for the slowest language, from the request until its words are in use.
Cost loadLanguages(Pilot& pilot);

/// From the start, looks at the journey and wins a few levels to warm up. Then wins all up to that
/// level, and returns by how many megabytes memory grew with those.
double playLong(Pilot& pilot, FrameMeter& meter, int lastLevel);

}  // namespace ombrila::bench
