/*
 * Builds the running stroke's text letter by letter, fits the background to it, and plays the
 * verdict before emptying itself. `addLetter` and `removeLastLetter` change the text and
 * `circleButtonPositions` together, so that an index means the same letter in both.
 * `resetWithAnim` posts a later `reset`, which an earlier one cancels.
 */
#include "game/board/wheel/spelled_word.h"

#include "engine/base/utf8.h"
#include "engine/tween/tweens.h"
#include "framework/core/jobs/thread.h"
#include "framework/ui/text/label.h"
#include "game/board/grid/grid_manager.h"

namespace ombrila {
namespace {

constexpr int kLetterWidth = 45;
constexpr int kPadding = 44;
constexpr Vec2 kPunch{0.5f, 0.5f};
/// A wrong word shakes its head by about a letter's width, which a glance between two frames still catches.
constexpr Vec2 kShake{0.075f, 0};
constexpr float kShakeHalfSwings = 5;
constexpr int kNewWordMs = 150;
constexpr int kRepeatedWordMs = 600;
constexpr int kWrongWordMs = 350;

}  // namespace

void LetterShowScript::reset() {
    stopTweens(node(), Reach::WithChildren);
    // Among them the emptying that a judged word waits for, which must not wipe the next stroke.
    stopRoutines();
    circleButtonPositions.clear();
    background->color = GameMapScript::currentMapColor;
    background->node().setActive(false);
    lText->setText({});
    // Undoes `hideLetters`.
    lText->setEnabled(true);
    resetPosition();
}

void LetterShowScript::resetPosition() {
    // Only the heights are set here; both nodes keep their x.
    lText->node().setLocalPosition({lText->node().localPosition().x, kTextRise});
    node().setLocalPosition({node().localPosition().x, 0});
    fitBackground();
}

void LetterShowScript::addLetter(std::string_view letter, Vec2 position) {
    circleButtonPositions.push_back(position);
    lText->setText(getText() + std::string{letter});
    background->node().setActive(true);
    fitBackground();
}

void LetterShowScript::removeLastLetter() {
    if (circleButtonPositions.empty()) return reset();
    circleButtonPositions.pop_back();
    // Counts characters, not bytes: "CAFÉ" has four characters in five bytes, and loses its É
    // whole.
    lText->setText(std::string{utf8::slice(getText(), 0, utf8::length(getText()) - 1)});
    fitBackground();
}

void LetterShowScript::resetWithAnim(const WordPtr& word, bool isFoundNewWordReset) {
    // The flag goes first: a new word gets 150 ms, any other word 600 ms, and no word 350 ms.
    const int durationMs = isFoundNewWordReset ? kNewWordMs : word ? kRepeatedWordMs : kWrongWordMs;
    const float seconds = static_cast<float>(durationMs) / 1000;
    if (word) {
        namedTween(node()).punchScale(kPunch, seconds);
        // Only a bonus word that was already in the dictionary shakes it.
        if (word->wordStateForGame == WordState::WORD_SPECIAL_DOUBLE) host_.shakeBriefcage();
    } else {
        namedTween(node()).shakePosition(kShake, seconds, kShakeHalfSwings);
    }
    // Waits exactly as long as the animation, which the reset would otherwise cut short.
    KPXThread::onPostStart(*this, durationMs, [this] { reset(); });
}

void LetterShowScript::hideLetters() const {
    // The string itself stays, so `getText` and the widths still answer for the word.
    lText->setEnabled(false);
}

const std::string& LetterShowScript::getText() const {
    return lText->text();
}

int LetterShowScript::widthOf(std::string_view text) {
    return kLetterWidth * static_cast<int>(utf8::length(text));
}

// Three letters give 3 * 45 + 44 = 179, and an empty text gives the bare padding of 44.
int LetterShowScript::getPanelWidth() const {
    return getTextWidth() + kPadding;
}

// An index out of range gives the origin.
Vec2 LetterShowScript::getPositionAt(int index) const {
    return index >= 0 && index < std::ssize(circleButtonPositions) ? circleButtonPositions[index]
                                                                   : Vec2{0, 0};
}

void LetterShowScript::fitBackground() const {
    background->node().setSize({getPanelWidth(), background->node().size().y});
}

}  // namespace ombrila
