#pragma once

/// What the game goes on to do with whatever it has read, since a value that a reader lets through
/// does its harm only there.
namespace ombrila::fuzz {

class Stand;

/// Collects what the calendar holds for the player.
void claimRewards();
/// Continues the level if it is the one in progress, takes every kind of help, and wins it.
void playLevel(Stand& stand, int id);
/// Looks at each zone, its levels and their backgrounds.
void walkJourney(Stand& stand);

}  // namespace ombrila::fuzz
