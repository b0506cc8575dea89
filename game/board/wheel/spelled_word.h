#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/draw/image.h"
#include "engine/scene/node.h"
#include "game/board/board_host.h"

namespace ombrila {

class VelqoLabel;

/// Shows the letters of the running stroke above the wheel, and then how they were judged.
class LetterShowScript final : public Component {
public:
    /// How far above the node's own place the word is.
    static constexpr float kTextRise = 4.5f;

    explicit LetterShowScript(BoardHost& host) : host_(host) {}

    VelqoLabel* lText = nullptr;
    Image* background = nullptr;

    void reset();
    /// The position is that of the letter on the wheel, in the world.
    void addLetter(std::string_view letter, Vec2 position);
    void removeLastLetter();
    /// Swells for a word, or shakes for none, and then empties itself.
    void resetWithAnim(const WordPtr& word, bool isFoundNewWordReset);
    void resetPosition();
    /// Until the next reset: their copies are taking off, and the word would be seen twice.
    void hideLetters() const;

    const std::string& getText() const;
    static int widthOf(std::string_view text);
    int getTextWidth() const { return widthOf(getText()); }
    int getPanelWidth() const;
    Vec2 getPositionAt(int index) const;

private:
    void fitBackground() const;

    BoardHost& host_;
    std::vector<Vec2> circleButtonPositions;
};

}  // namespace ombrila
