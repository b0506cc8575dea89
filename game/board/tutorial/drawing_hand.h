#pragma once

#include <string>
#include <string_view>

#include "game/board/wheel/stroke_line.h"

namespace ombrila {

/// The stretch of the tutorial's stroke that starts at one letter of the wheel, on whose node it
/// sits. Its line and its hand are siblings of that node.
class AutoTutorialMove final : public Component {
public:
    StrokeLine tutorialLine;
    Node* handAnimate = nullptr;

    int ID() const { return btnID; }
    const std::string& getLetter() const { return assignedLetter; }
    void assignLetter(std::string_view letter, int id);
    /// Moves the line behind all that `parent` holds, and the hand in front of it.
    void createTutorialHand(Node& parent) const;

    /// Draws once, and then not again until it is reset. The line stays until then.
    void startDrawingTo(const AutoTutorialMove& next, bool isFromLeft, Action nextStep);
    void reset();

private:
    void whenAwake() override { reset(); }
    void _drawLine(Vec2 point) const;

    int btnID = -1;
    std::string assignedLetter;
    bool isAnimating = false;
};

}  // namespace ombrila
