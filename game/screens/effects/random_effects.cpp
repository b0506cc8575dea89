/*
 * Plays a random choice of effects at random intervals, and gives decorations a random pose.
 * onPlay() sets a timer that eachFrame() counts down in unscaled time; when it runs out,
 * runEffects() picks the effects and a new interval is drawn.
 */
#include "game/screens/effects/random_effects.h"

#include "engine/engine.h"
#include "engine/scene/node.h"
#include "game/screens/effects/random_within.h"

namespace ombrila {

void VelqoRandomEffectPlayer::whenStarted() {
    if (autoPlay) onPlay();
}

void VelqoRandomEffectPlayer::onPlay() {
    if (playAtFirstRun) runEffects();
    isPlaying = true;
    timer = randomWithin(intervalPerEveryPlay);
}

void VelqoRandomEffectPlayer::onStop() {
    stopAll();
    isPlaying = false;
}

void VelqoRandomEffectPlayer::stopAll() {
    for (UIAnimBaseScript* effect : effectList) effect->onStop();
}

void VelqoRandomEffectPlayer::eachFrame() {
    if (!isPlaying) return;
    timer -= engine().time().unscaledDelta;
    // With an empty list the timer stays run out, so effects added later play on the next frame.
    if (timer > 0 || effectList.empty()) return;
    runEffects();
    timer = randomWithin(intervalPerEveryPlay);
}

void VelqoRandomEffectPlayer::runEffects() {
    std::vector<UIAnimBaseScript*> candidates = effectList;
    // Bounds of 2 and 4 give 2 or 3.
    const int wanted = KPXUtils::random(static_cast<int>(numberOfEffectPerPlay.x),
                                        static_cast<int>(numberOfEffectPerPlay.y));
    const auto picked =
        KPXUtils::randomFrom(candidates, std::min(wanted, static_cast<int>(candidates.size())));
    if (!picked) return;
    for (UIAnimBaseScript* effect : *picked) effect->onPlay();
}

void RandomTransforms::whenAwake() {
    // The turn adds to the node's own rotation, while the scale below replaces the node's own.
    node().setRotation(node().rotation() + randomWithin(rotationZ));
    const Vec2 stretch{randomWithin(scaleX), randomWithin(scaleY)};
    node().setScale(stretch * randomWithin(scale));
}

}  // namespace ombrila
