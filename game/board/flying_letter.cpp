/*
 * Flies a letter in one of three ways: from the spelled word to its cell, to the suitcase for a
 * bonus word, or from a given point to a cell. Each flight begins with takeOff, which clears
 * whatever the last one left, then places the letter and starts a tween. What happens on arrival
 * hangs on that tween's completion: the cell is shown or unlocked, or the letter is hidden. One
 * letter object can therefore be used again, but a new flight cuts off the one before.
 */
#include "game/board/flying_letter.h"

#include <algorithm>
#include <cmath>

#include "engine/tween/tweens.h"
#include "framework/ui/animation/particle_groups.h"
#include "framework/ui/kit/basics.h"
#include "game/board/board_template.h"
#include "game/model/gc.h"

namespace ombrila {
namespace {

constexpr int kMsBetweenLetters = 50;
constexpr float kTrailSeconds = 0.3f;
constexpr float kBonusFlightSeconds = 0.8f;
constexpr float kLongestHintFlight = 1.2f;
constexpr float kHintDelay = 0.01f;

// The letter at position 3 waits 150 ms, or 0.15 s. The cast comes before the division, which
// would otherwise drop the fraction.
float delayOf(int positionInWord) {
    return static_cast<float>(positionInWord * kMsBetweenLetters) / 1000;
}

// The time grows in steps of 140 units. A distance of 350 has two whole stretches, so one further
// one, and takes 0.5 + 0.2 = 0.7 s. Below 280 the result is raised to 0.6 s, and from 700 on it
// stays at 1.3 s.
float flightSecondsFor(float distance) {
    constexpr float kStretch = 140;
    constexpr float kSecondsPerStretch = 0.2f;
    constexpr float kFirstStretchSeconds = 0.5f;
    constexpr float kShortest = 0.6f;
    constexpr float kLongest = 1.3f;
    const float furtherStretches = std::trunc(distance / kStretch) - 1;
    return std::clamp(kFirstStretchSeconds + furtherStretches * kSecondsPerStretch, kShortest, kLongest);
}

// At 26 sparks a second that live 0.5 s at most, about 13 exist at once, which stays below the
// limit of 16. World space leaves them behind as the letter moves on.
ParticleOptions trailOptions() {
    return {.picture = Picture::sprite("sparkle"),
            .colors = {theme::white, theme::gold},
            .space = ParticleSpace::World,
            .rate = 26,
            .area = {30, 30},
            .lifetime = {0.3f, 0.5f},
            .speed = {20, 70},
            .size = {16, 32},
            .endScale = 0.2f,
            .spin = {-180, 180},
            .ignoresTimeScale = true,
            .maxParticles = 16};
}

}  // namespace

MovableLetterScript* addFlyingLetter(Node& parent, std::string name, GameMapScript& grid) {
    VelqoLabel* label = kit::text(parent, std::move(name), theme::title, kit::Place{});
    label->setEnabled(false);
    auto& letter = label->node().add<MovableLetterScript>(grid);
    letter.lLetter = label;
    Node& trail = label->node().addChild("starTailEffect", false);
    letter.starTailEffect = &trail.add<VelqoStartStopParticleScript>();
    letter.starTailEffect->particles = {&trail.add<ParticleSystem>(trailOptions())};
    return &letter;
}

void MovableLetterScript::takeOff(std::string_view letter) {
    // Has to come first, since it hides the label and clears the raised flag that are set below.
    reset();
    lLetter->setText(letter);
    lLetter->setEnabled(true);
    // Raised nodes are drawn over the whole screen node, for which buildBoard sets drawsRaised.
    node().isRaised = true;
    node().setActive(true);
}

float MovableLetterScript::moveLetterTo(int offset, std::string_view letter, int cell, int positionInWord,
                                        float time) {
    takeOff(letter);
    lLetter->color = theme::white;
    lLetter->setAsShadow();
    letterCoordinates = cell;
    const Vec2 home{0, grid_.getPositionOf(cell).y};
    // Starts at the spelled word's world position and is then shifted by the letter's offset
    // within the word, in the parent's units.
    node().setWorldPosition(grid_.wheel->textShower->node().worldPosition());
    node().setLocalPosition(node().localPosition() + Vec2{offset, 0});

    // A negative time asks for one that suits the distance, measured from the start to the
    // parent's origin. The returned time leaves out the delay: 0.7 s at position 3 means landing
    // after 0.85 s.
    if (time < 0) time = flightSecondsFor(glm::length(node().localPosition()));
    const float delay = delayOf(positionInWord);
    namedTween(node()).moveTo(home, time).ease(Ease::InCubic).delay(delay).onComplete([this] {
        onCompleted();
    });
    // It leaves at the size that it had in the spelled word, so that its neighbours do not cover it.
    node().setScale(grid_.wheel->textShower->lText->style.fontSize / std::max(lLetter->style.fontSize, 1.0f));
    // Same time, easing and delay as the movement, so the letter reaches full size just as it
    // lands.
    namedTween(node()).scaleTo({1, 1}, time).ease(Ease::InCubic).delay(delay);
    if (OneGridItemScript* target = grid_.getButtonOf(cell)) target->playColorShow(delay, time);
    starTailEffect->node().setActive(true);
    // This delay is in milliseconds, unlike the tweens' seconds; both come from the same 50 ms per
    // letter, so trail and letter start together.
    starTailEffect->playParticlesWithDelay(positionInWord * kMsBetweenLetters, kTrailSeconds,
                                           [this] { hideTrail(); });
    return time;
}

void MovableLetterScript::onCompleted() {
    node().isRaised = false;
    grid_.showButtonLetterFor(letterCoordinates);
}

void MovableLetterScript::moveLetterToPoint(int offset, std::string_view letter, int positionInWord) {
    // Without a suitcase there is no target, and the letter is left untouched.
    if (!grid_.btnSuitcase) return;
    takeOff(letter);
    lLetter->color = theme::white;
    lLetter->setAsShadow();
    node().setLocalPosition({offset, 0});
    namedTween(node())
        .moveToWorld(grid_.btnSuitcase->worldPosition(), kBonusFlightSeconds)
        .ease(Ease::InCubic)
        .delay(delayOf(positionInWord))
        .onComplete([this] { onCompletedObj(); });
}

void MovableLetterScript::onCompletedObj() {
    // Puts the letter back at its origin at scale 1 before its node is switched off.
    reset();
    node().setActive(false);
}

float MovableLetterScript::moveLetterFromPoint(Vec2 start, std::string_view letter, int cell, float maxTime) {
    takeOff(letter);
    lLetter->setAsNormal();
    node().setWorldPosition(start);
    // A positive maxTime can only shorten the flight: 0.9 gives 0.9 s, 5 gives 1.2 s, and 0 or
    // less also gives 1.2 s.
    const float time = maxTime > 0 ? std::min(maxTime, kLongestHintFlight) : kLongestHintFlight;
    // The trail gets 0.3 s less than the flight, 0.9 s of 1.2 s, so that it fades before the
    // letter arrives.
    starTailEffect->playParticles(time - kTrailSeconds, [this] { hideTrail(); });
    // The cell travels in the callback, as this flight does not set letterCoordinates.
    namedTween(node()).moveTo({0, 0}, time).ease(Ease::OutCubic).delay(kHintDelay).onComplete([this, cell] {
        tweenOnCompleteMoveLetterFromPoint(cell);
    });
    return time;
}

void MovableLetterScript::tweenOnCompleteMoveLetterFromPoint(int cell) {
    node().isRaised = false;
    // The cell's word may have been found meanwhile.
    if (!isOpen(GC::game()->getMapType(cell))) GC::game()->buyUnlockGridPos(cell);
    // Runs even if the cell was open already, so the grid's button is brought up to date in both
    // cases.
    grid_.unlockButtonAtPos(cell);
    hideTrail();
}

void MovableLetterScript::hideTrail() {
    starTailEffect->stopParticles();
    starTailEffect->node().setActive(false);
}

void MovableLetterScript::reset() {
    hideTrail();
    // Tweens are stopped before the position and scale are restored, or a running one would move
    // the letter away again.
    stopTweens(node());
    lLetter->setEnabled(false);
    node().isRaised = false;
    node().setLocalPosition({0, 0}).setScale(1);
}

}  // namespace ombrila
