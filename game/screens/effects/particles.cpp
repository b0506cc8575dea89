/*
 * Fills in the options for the game's kinds of particles. burstOf() sets what they share, and each
 * kind then adds its own lifetime, size and other traits. confettiRain() starts from
 * confettiBurst() and turns it into a lasting fall.
 */
#include "game/screens/effects/particles.h"

#include "framework/ui/kit/theme.h"

namespace ombrila {

namespace particles {
namespace {

ParticleOptions burstOf(std::string_view sprite, int count, float speed) {
    ParticleOptions options;
    options.picture = Picture::sprite(sprite);
    options.duration = 0.1f;
    options.bursts = {{0, count}};
    // The slowest piece has 35% of the top speed: 480 gives 168 to 480, which spreads the pieces
    // out.
    options.speed = {speed * 0.35f, speed};
    options.drag = 3;
    options.spin = {-180, 180};
    return options;
}

}  // namespace

ParticleOptions sparkles(int count, float speed) {
    ParticleOptions options = burstOf("sparkle", count, speed);
    options.colors = {theme::white, theme::cream, theme::gold};
    options.lifetime = {0.4f, 0.8f};
    options.size = {22, 48};
    options.endScale = 0.2f;
    return options;
}

ParticleOptions stars(int count, float speed) {
    ParticleOptions options = burstOf("star", count, speed);
    options.lifetime = {0.6f, 1.1f};
    options.gravity = 420;
    options.size = {24, 46};
    options.endScale = 0.5f;
    return options;
}

ParticleOptions confettiBurst(int count, float speed) {
    ParticleOptions options = burstOf("confetti", count, speed);
    options.colors = {theme::red, theme::gold, theme::green, theme::blue};
    options.lifetime = {0.9f, 1.6f};
    options.gravity = 600;
    options.size = {12, 20};
    options.flutter = {0.6f, 1.8f};
    return options;
}

ParticleOptions confettiRain(float width, float seconds) {
    // The zeros do not last, as bursts and speed are set again below. The picture, colours, size,
    // spin and flutter are kept.
    ParticleOptions options = confettiBurst(0, 0);
    options.duration = seconds;
    options.bursts = {{0, 24}};
    // Comes on top of the first 24 pieces: 3 seconds give about 24 + 66 = 90.
    options.rate = 22;
    options.area = {width, 0};
    options.direction = {240, 300};
    options.speed = {80, 620};
    options.gravity = 240;
    options.drag = 1;
    options.lifetime = {3, 4.5f};
    return options;
}

}  // namespace particles

}  // namespace ombrila
