/*
 * Spawns, moves and draws particles. After each frame `advance` ages and moves those present,
 * removes the expired ones and then lets `emitFor` add new ones by bursts and by rate. Positions
 * are in the canvas's space or the node's own, as the options say, and `origin` and `draw` must
 * agree on which. `simulate` runs the same steps by hand for a whole subtree.
 */
#include "engine/effects/particle_system.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/draw/painter.h"
#include "engine/effects/canvas_place.h"
#include "engine/engine.h"

namespace ombrila {
namespace {

// With fades of 0.2 and 0.5, a life of 0.1 gives 0.5, the middle 1, and 0.75 gives 0.25 / 0.5 =
// 0.5.
float opacityAt(float life, const ParticleOptions& options) {
    const float appeared = options.fadeIn > 0 ? life / options.fadeIn : 1;
    const float left = options.fadeOut > 0 ? (1 - life) / options.fadeOut : 1;
    return std::min({appeared, left, 1.f});
}

}  // namespace

void ParticleSystem::whenEnabled() {
    if (options.playsWhenEnabled) play();
}

void ParticleSystem::whenDisabled() {
    stop();
    clear();
}

void ParticleSystem::play() {
    // Playing again while emitting does not start over.
    if (isEmitting_) return;
    isEmitting_ = true;
    time_ = 0;
    owed_ = 0;
    // Otherwise the first particles would be spread from where the node was when it last emitted.
    lastOrigin_.reset();
}

void ParticleSystem::emit(int count) {
    const Vec2 from = origin();
    for (int emitted = 0; emitted < count; ++emitted) spawn(from);
}

Vec2 ParticleSystem::origin() const {
    return options.space == ParticleSpace::World ? placeOnCanvas(node()) : Vec2{0, 0};
}

void ParticleSystem::spawn(Vec2 origin) {
    // Beyond the maximum, particles are dropped, not put off.
    if (particleCount() >= options.maxParticles) return;
    if (!random_) setSeed(engine().random().next());
    // All at once, so that no later frame allocates.
    particles_.reserve(static_cast<std::size_t>(options.maxParticles));

    const auto& colors = options.colors;
    // Degrees, counted from the right towards the top.
    const float direction = glm::radians(pick(options.direction));
    particles_.push_back({
        .position = origin + options.area * Vec2{pick({-0.5f, 0.5f}), pick({-0.5f, 0.5f})},
        .velocity = Vec2{std::cos(direction), std::sin(direction)} * pick(options.speed),
        .color = colors.empty() ? Color{} : colors[random_->range(0, static_cast<int>(colors.size()))],
        .size = pick(options.size),
        .rotation = pick(options.rotation),
        .spin = pick(options.spin),
        .flutter = pick(options.flutter),
        .lifetime = pick(options.lifetime),
        .age = 0,
    });
}

void ParticleSystem::simulate(float seconds) {
    simulateTree(node(), seconds);
}

void ParticleSystem::simulateTree(const Node& top, float seconds) {
    if (auto* system = top.get<ParticleSystem>(); system != nullptr && system->isActiveAndEnabled()) {
        system->advance(seconds);
        // Tells this system's next `afterFrame` to skip its own step, or the time would count
        // twice. Several calls in between still skip just one.
        system->wasSimulated_ = true;
    }
    for (const auto& child : top.children()) simulateTree(*child, seconds);
}

void ParticleSystem::afterFrame() {
    if (std::exchange(wasSimulated_, false)) return;
    const FrameTime& time = engine().time();
    advance(options.ignoresTimeScale ? time.unscaledDelta : time.delta);
}

void ParticleSystem::advance(float seconds) {
    if (seconds <= 0 || !isPlaying()) return;
    // Exponential, so that the loss does not depend on the frame rate: two steps of 0.05 seconds
    // slow as much as one of 0.1.
    const float speedKept = std::exp(-options.drag * seconds);
    for (Particle& particle : particles_) {
        particle.age += seconds;
        particle.velocity.y -= options.gravity * seconds;
        particle.velocity *= speedKept;
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
    }
    // Before emitting, so that the expired make room under the maximum. New particles first move
    // in the next step.
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (isEmitting_) emitFor(seconds);
}

void ParticleSystem::emitFor(float seconds) {
    const float start = time_;
    const bool reachesEnd = start + seconds >= options.duration;
    time_ += seconds;
    for (const ParticleBurst& burst : options.bursts) {
        // The last step also takes bursts set at the very end: with a duration of 1 and a step
        // from 0.95 to 1.05, one at 1 goes off.
        if (burst.time >= start && (burst.time < time_ || reachesEnd)) emit(burst.count);
    }

    // The fraction is carried over: at 10 a second, steps of 0.016 add 0.16 each, and the seventh
    // reaches 1.12, spawns one and leaves 0.12. Without looping, time past the end does not count.
    owed_ += options.rate * (options.loops ? seconds : std::clamp(options.duration - start, 0.f, seconds));
    const int count = static_cast<int>(owed_);
    owed_ -= static_cast<float>(count);
    // Spread over the way since the last frame, so that a fast node leaves no gaps.
    const Vec2 to = origin();
    const Vec2 from = lastOrigin_.value_or(to);
    // From 1, since the last frame's place had its turn: four particles sit at 0.25, 0.5, 0.75 and
    // 1 of the way.
    for (int emitted = 1; emitted <= count; ++emitted) {
        spawn(glm::mix(from, to, static_cast<float>(emitted) / static_cast<float>(count)));
    }
    lastOrigin_ = to;

    if (reachesEnd) {
        time_ = 0;
        isEmitting_ = options.loops;
    }
}

void ParticleSystem::draw(Painter& painter) {
    const Patch patch = painter.patchOf(options.picture);
    if (particles_.empty() || patch.texture == nullptr) return;
    // Changes the transform only; the node's opacity and clip still apply.
    if (options.space == ParticleSpace::World) painter.useCanvasSpace();

    const Vec2 pictureSize = options.picture.size();
    for (const Particle& particle : particles_) {
        const float life = particle.age / particle.lifetime;
        const float width = particle.size * glm::mix(1.f, options.endScale, life);
        // Flutter is in turns a second. The cosine narrows the height and flips it when negative,
        // as if the picture tumbled: 0.5 turns at an age of 1 give -1, upside down.
        const float facing = std::cos(2 * std::numbers::pi_v<float> * particle.flutter * particle.age);
        const Vec2 size{width, width * pictureSize.y / pictureSize.x * facing};
        const Transform placing = Transform::of(particle.position, particle.rotation, size);
        const Color color = particle.color.withAlpha(particle.color.a * opacityAt(life, options));
        // Less a half, so that the picture turns about its centre, which lies on the particle's
        // position.
        const auto corner = [&](Vec2 share) { return MeshPoint{placing * (share - 0.5f), share, color}; };
        painter.quad(patch, {corner(anchor::bottomLeft), corner(anchor::bottomRight),
                             corner(anchor::topRight), corner(anchor::topLeft)});
    }
}

}  // namespace ombrila
