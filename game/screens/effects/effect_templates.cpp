
/*
 * Builds the node trees of the effects and registers each builder under the name by which
 * GCEffectMgr emits it. Each builder puts the effect component on the root and adds the parts it
 * shows. The particle effects find their systems by walking that tree, so the children's names do
 * not matter to them.
 */
#include "engine/effects/trail.h"
#include "framework/ui/kit/kit.h"
#include "game/screens/effects/effect_manager.h"
#include "game/screens/effects/flying_effects.h"
#include "game/screens/effects/particle_effect.h"
#include "game/screens/effects/particles.h"

namespace ombrila {

namespace {

// Each system gets a node of its own, since VelqoParticleEffect takes one system from each node.
void addParticles(Node& root, std::string name, ParticleOptions options) {
    root.addChild(std::move(name)).add<ParticleSystem>(std::move(options));
}

void buildStarClaim(Node& root) {
    root.add<VelqoParticleEffect>();
    addParticles(root, "stars", particles::stars(8, 480));
    addParticles(root, "sparkles", particles::sparkles(14, 380));
}

void buildFireworks(Node& root) {
    root.add<VelqoParticleEffect>();
    addParticles(root, "confetti", particles::confettiBurst(70, 2100));
    addParticles(root, "stars", particles::stars(22, 1700));
    addParticles(root, "sparkles", particles::sparkles(30, 1500));
}

void buildBalloonBurst(Node& root) {
    root.add<VelqoParticleEffect>();
    addParticles(root, "confetti", particles::confettiBurst(36, 1050));
    addParticles(root, "sparkles", particles::sparkles(14, 760));
}

void buildBonusLabel(Node& root) {
    auto& effect = root.add<EffectBonusCoins>();
    Node& plate =
        kit::shape(root, "plate", "pill", theme::night.withAlpha(0.85f), {anchor::center, {0, 0}, {280, 108}})
            ->node();
    kit::image(plate, "coin", "coin", {anchor::left, {58, 0}, Vec2{80}});
    effect.lCustomBonus = kit::text(plate, "lCustomBonus", theme::display.sized(64), Insets{100, 0, 24, 0});
}

void buildFlyingCoin(Node& root) {
    auto& coin = root.add<VelqoCollectionEffect>();
    // In flights a second, so a coin is under way for 1 / 2.1 = 0.48 to 1 / 1.15 = 0.87 seconds.
    coin.speedMinMax = {1.15f, 2.1f};
    // The two ranges are multiplied into a sideways offset: it reaches from 1.5 * -1 = -1.5 to 1.5
    // * 0.45 = 0.675 world units.
    coin.offsetDistaceMinMax = {0.7f, 1.5f};
    // To the left mostly, where there is room: the counters are at the right.
    coin.offsetAngleMinMax = {-1, 0.45f};
    auto& trail = root.add<Trail>();
    trail.time = 0.12f;
    trail.width = 26;
    trail.color = theme::gold.withAlpha(0.45f);
    // Must stay the first child, which the launch scales up from nothing.
    coin.iconSprite = kit::image(root, "iconSprite", "coin", {anchor::center, {0, 0}, Vec2{60}});
}

}  // namespace

void GCEffectMgr::whenAdded() {
    addEffect(kStarClaim, buildStarClaim);
    addEffect(kFireworks, buildFireworks);
    addEffect(kBalloonBurst, buildBalloonBurst);
    addEffect(kBonusLabel, buildBonusLabel);
    addEffect(kFlyingCoin, buildFlyingCoin);
}

}  // namespace ombrila
