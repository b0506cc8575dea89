/*
 * Starts the particle systems in a node's tree at launch and completes when the longest has run
 * out, by the game's time.
 */
#include "game/screens/effects/particle_effect.h"

#include <algorithm>

#include "engine/effects/particle_system.h"
#include "engine/engine.h"
#include "engine/scene/node.h"

namespace ombrila {

void VelqoParticleEffect::onLaunch() {
    // One seed serves the whole tree, and each launch draws a new one.
    playFrom(node(), engine().random().next());
}

void VelqoParticleEffect::playFrom(const Node& top, std::uint64_t seed) {
    if (auto* system = top.get<ParticleSystem>()) {
        ps = system;
        // A system that is already playing is counted as if it began now.
        deathTime = std::max(deathTime, engine().time().elapsed + GetDuration(*system));
        if (!system->isPlaying()) {
            system->setSeed(seed);
            system->play();
        }
    }
    for (const auto& child : top.children()) playFrom(*child, seed);
}

float VelqoParticleEffect::GetDuration(const ParticleSystem& system) {
    return system.totalDuration();
}

bool VelqoParticleEffect::isComplete() {
    return engine().time().elapsed >= deathTime;
}

void VelqoParticleEffect::onDestroy() {
    if (ps) ps->stop();
}

}  // namespace ombrila
