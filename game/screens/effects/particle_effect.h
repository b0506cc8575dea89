#pragma once

#include <cstdint>

#include "framework/ui/effects/content.h"

namespace ombrila {

class ParticleSystem;

/// Plays all the particle systems on and below its node, and ends with the longest of them.
class VelqoParticleEffect final : public KPXEffect {
public:
    bool isComplete() override;
    static float GetDuration(const ParticleSystem& system);

private:
    void onLaunch() override;
    void onDestroy() override;
    void playFrom(const Node& top, std::uint64_t seed);

    /// The last one found.
    ParticleSystem* ps = nullptr;
    /// In the game's time.
    double deathTime = 0;
};

}  // namespace ombrila
