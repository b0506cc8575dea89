#pragma once

namespace ombrila {

class Pilot;

/// The one cheat, for runs that begin far into the game: rewrites the save as if all earlier levels
/// of the word language were won, starts the game again, and goes into that level. Coins and free
/// letters stay, though a daily reward may add some.
void giveHeadStart(Pilot& pilot, int level);

}  // namespace ombrila
