#pragma once

#include <string_view>

#include "engine/scene/node.h"

namespace ombrila {

class GameMapScript;
class VelqoLabel;
class VelqoStartStopParticleScript;

/// A letter that crosses the board. Its home is its parent's centre: a cell's own letter flies in
/// from elsewhere. Flights run on game time, and a new one replaces the last.
class MovableLetterScript final : public Component {
public:
    explicit MovableLetterScript(GameMapScript& grid) : grid_(grid) {}

    VelqoLabel* lLetter = nullptr;
    VelqoStartStopParticleScript* starTailEffect = nullptr;

    /// From `offset` beside the middle of the spelled word into its cell. A negative time is worked
    /// out from the distance. Returns the seconds that the flight takes.
    float moveLetterTo(int offset, std::string_view letter, int cell, int positionInWord, float time);
    /// From the spelled word to the button of the found words.
    void moveLetterToPoint(int offset, std::string_view letter, int positionInWord);
    /// From a world position into its cell, as a hint. Returns the seconds that the flight takes.
    float moveLetterFromPoint(Vec2 start, std::string_view letter, int cell, float maxTime = 0);
    bool isFlying() const { return node().isRaised; }
    /// Home and hidden.
    void reset();

private:
    void takeOff(std::string_view letter);
    void onCompleted();
    void onCompletedObj();
    void tweenOnCompleteMoveLetterFromPoint(int cell);
    void hideTrail();

    GameMapScript& grid_;
    int letterCoordinates = -1;
};

}  // namespace ombrila
