#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/random.h"
#include "engine/draw/picture.h"
#include "engine/scene/component.h"

namespace ombrila {

/// A value drawn anew for each particle.
struct Between {
    float min = 0;
    float max = 0;
};

struct ParticleBurst {
    /// Seconds after the start of playing.
    float time = 0;
    int count = 0;
};

enum class ParticleSpace {
    /// The particles move with the node.
    Local,
    /// They stay behind when the node moves, and its scale does not reach them.
    World,
};

/// Lengths are interface units, times seconds, and angles degrees counter-clockwise from the right.
struct ParticleOptions {
    Picture picture;
    /// Each particle takes one of them; white when there are none.
    std::vector<Color> colors;
    ParticleSpace space = ParticleSpace::Local;

    /// For how long it emits.
    float duration = 1;
    bool loops = false;
    /// Particles a second.
    float rate = 0;
    std::vector<ParticleBurst> bursts;
    /// Particles start anywhere in a box of this size about the node's pivot.
    Vec2 area{0, 0};

    Between lifetime{1, 1};
    Between direction{0, 360};
    Between speed{0, 0};
    /// Downward, in units a second squared.
    float gravity = 0;
    /// How fast the air slows a particle, a second.
    float drag = 0;

    /// The picture's width; its height follows from its shape.
    Between size{24, 24};
    /// The share of its size that a particle has left when it dies.
    float endScale = 1;
    Between rotation{0, 360};
    /// Degrees a second.
    Between spin{0, 0};
    /// Turns a second about its own long axis, as confetti does.
    Between flutter{0, 0};
    /// The shares of its life in which a particle appears and vanishes.
    float fadeIn = 0;
    float fadeOut = 0.3f;

    bool playsWhenEnabled = false;
    bool ignoresTimeScale = false;
    int maxParticles = 256;
};

/// Emits, moves and draws small pictures. Deactivating it stops it and removes its particles.
class ParticleSystem final : public Component {
public:
    explicit ParticleSystem(ParticleOptions initial = {}) : options(std::move(initial)) {}

    ParticleOptions options;

    /// Starts emitting from the beginning, unless it is emitting already.
    void play();
    /// Stops emitting; the particles live out their lives.
    void stop() { isEmitting_ = false; }
    void clear() { particles_.clear(); }
    /// Adds particles at once, playing or not.
    void emit(int count);
    /// Without a seed, one is drawn from the engine's source.
    void setSeed(std::uint64_t seed) { random_.emplace(seed); }
    /// Moves this system and those below it on, in place of this frame's own step.
    void simulate(float seconds);

    bool isEmitting() const { return isEmitting_; }
    /// Whether it emits or still has particles.
    bool isPlaying() const { return isEmitting_ || !particles_.empty(); }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    /// The longest time from the start of playing to the death of the last particle.
    float totalDuration() const { return options.duration + options.lifetime.max; }

    void draw(Painter& painter) override;

private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        Color color;
        float size;
        float rotation;
        float spin;
        float flutter;
        float lifetime;
        float age;
    };

    void whenEnabled() override;
    void whenDisabled() override;
    void afterFrame() override;

    static void simulateTree(const Node& top, float seconds);
    void advance(float seconds);
    void emitFor(float seconds);
    void spawn(Vec2 origin);
    Vec2 origin() const;
    float pick(Between range) { return random_->range(range.min, range.max); }

    std::vector<Particle> particles_;
    std::optional<Random> random_;
    std::optional<Vec2> lastOrigin_;
    float time_ = 0;
    /// The part of a particle that the rate has earned but not yet emitted.
    float owed_ = 0;
    bool isEmitting_ = false;
    bool wasSimulated_ = false;
};

}  // namespace ombrila
