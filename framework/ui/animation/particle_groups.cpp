/*
 * Starts and stops groups of particle systems and calls back when a group has ended. Playing
 * stores the callback, and `eachFrame` polls the systems, stops the group and then calls it. The
 * multiple script only picks a group by index and hands the call on. Delayed work goes through
 * `KPXThread` and is wrapped in `whileAlive`, because its lambdas hold `this`.
 */
#include "framework/ui/animation/particle_groups.h"

#include <algorithm>
#include <utility>

#include "engine/engine.h"
#include "framework/core/jobs/thread.h"

namespace ombrila {
namespace {

constexpr int kDelayedStopMs = 200;
constexpr int kSolidForMs = 30;
constexpr float kSlowestRunningScale = 0.01f;

bool isPlaying(const ParticleSystem* system) {
    return system && system->isPlaying();
}

// Not simply the opposite of `isPlaying`: a null entry counts as neither, so it can neither end a
// group nor hold it up.
bool hasDied(const ParticleSystem* system) {
    return system && !system->isPlaying();
}

void stopAll(const std::vector<ParticleSystem*>& systems) {
    for (ParticleSystem* system : systems) {
        if (system) system->stop();
    }
}

}  // namespace

void KPXStartStopParticleScript::playParticles(Action end) {
    node().setActive(true);
    endDelegate = std::move(end);
    for (ParticleSystem* system : particles) {
        if (!system) continue;
        system->node().setActive(true);
        system->emit(1);
        system->play();
    }
}

void KPXStartStopParticleScript::playParticles(float duration, Action end) {
    endDelegate = std::move(end);
    for (ParticleSystem* system : particles) {
        if (!system) continue;
        system->node().setActive(true);
        // The duration is left as it is on a system that is still emitting; such a system just
        // goes on playing.
        if (!system->isEmitting()) system->options.duration = duration;
        system->play();
    }
}

void KPXStartStopParticleScript::playParticlesWithDelay(int delayMs, float duration, Action end) {
    // The lambda is not mutable, so its `end` is const and is copied into the call.
    KPXThread::onPostStart(
        delayMs, whileAlive(*this, [this, duration, end = std::move(end)] { playParticles(duration, end); }));
}

void KPXStartStopParticleScript::stopParticles() {
    stopAll(particles);
}

void KPXStartStopParticleScript::eachFrame() {
    // One finished system ends the whole group: with systems of 1, 2 and 3 seconds the callback
    // comes after 1. With an empty list it does not come at all.
    if (!endDelegate || std::ranges::none_of(particles, hasDied)) return;
    // Before the callback, which may play the group again.
    stopParticles();
    std::exchange(endDelegate, {})();
}

VelqoStartStopParticleScript* VelqoMultipleStartStopParticleScript::groupAt(int index) const {
    // Null stands both for an index out of range and for an empty slot, so callers need one check.
    return index >= 0 && index < std::ssize(particles) ? particles[index] : nullptr;
}

void VelqoMultipleStartStopParticleScript::playParticles(int index, Action end) {
    if (auto* group = groupAt(index)) group->playParticles(std::move(end));
}

void VelqoMultipleStartStopParticleScript::stopParticle(int index) {
    auto* group = groupAt(index);
    if (!group) return;
    group->stopParticles();
    // Switching the node off also makes `isParticleActive` false; playing the group without a
    // duration switches it on again.
    group->node().setActive(false);
}

void VelqoMultipleStartStopParticleScript::stopParticles() {
    for (int index = 0; index < std::ssize(particles); ++index) stopParticle(index);
}

void VelqoMultipleStartStopParticleScript::delayStopParticles() {
    // Stops whatever is playing when the 200 ms are over, including a group started in the
    // meantime.
    KPXThread::onPostStart(kDelayedStopMs, whileAlive(*this, [this] { stopParticles(); }));
}

bool VelqoMultipleStartStopParticleScript::isParticleActive(int index) const {
    return groupAt(index) && groupAt(index)->isActiveAndEnabled();
}

void StartStopParticleScript::playParticles(Action end) {
    endDelegate = std::move(end);
    for (ParticleSystem* system : particles) {
        if (system) system->play();
    }
    enableColliders(true);
    // The colliders are on only for a short pulse of 30 ms, however long the particles play.
    KPXThread::onPostStart(kSolidForMs, whileAlive(*this, [this] { enableColliders(false); }));
}

void StartStopParticleScript::stopParticles() {
    enableColliders(false);
    stopAll(particles);
}

void StartStopParticleScript::eachFrame() {
    // Here the last system decides: with 1, 2 and 3 seconds the callback comes after 3, and with
    // an empty list on the next check.
    if (!endDelegate || std::ranges::any_of(particles, isPlaying)) return;
    stopParticles();
    // Emptied before the call, so it runs once, and a callback that plays the group again keeps
    // the new one it stores.
    std::exchange(endDelegate, {})();
}

void StartStopParticleScript::enableColliders(bool isEnabled) {
    for (Collider2D* collider : {boxCollider, circleCollider}) {
        if (collider) collider->setEnabled(isEnabled);
    }
}

void KPXUnscalledParticleSimulateScript::eachFrame() {
    auto* system = node().get<ParticleSystem>();
    if (!system) return;
    const FrameTime& time = engine().time();
    // When the game's time stands still the scaled delta is about 0, so the real one moves the
    // particles. At normal speed the script acts only if asked to.
    if (time.scale < kSlowestRunningScale) {
        system->simulate(time.unscaledDelta);
    } else if (playAlsoWithNormalTime) {
        system->simulate(time.delta);
    }
}

}  // namespace ombrila
