/*
 * Runs particle systems, a trail and an animator on the engine's virtual time and looks at their
 * counts, their state or the vertices they put into a frame. Expected x positions are in frame
 * pixels, where the centre of the 750 wide canvas is 375. The timings lean on the default particle
 * lifetime, which must stay close to one second.
 */
#include <gmock/gmock.h>

#include "engine/draw/graphics.h"
#include "engine/effects/animator.h"
#include "engine/effects/particle_system.h"
#include "engine/effects/trail.h"
#include "tests/support/test_engine.h"

namespace ombrila {
namespace {

class Effects : public testing::Test, public TestEngine {
protected:
    static ParticleSystem& addSystem(Node& parent, ParticleOptions options) {
        options.picture = Picture::sprite("dot");
        return parent.addChild("particles").add<ParticleSystem>(std::move(options));
    }

    const DrawList& frame() { return engine().graphics().buildFrame(engine().scene().canvas(), {750, 1334}); }
};

TEST_F(Effects, ASystemEmitsForItsDurationAndPlaysUntilItsLastParticleDies) {
    // A rate of 41 gives 20.5 in half a second, so the count of 20 does not hang on a particle due
    // exactly at the end. The second burst falls on that end and must still be emitted.
    auto& system = addSystem(panels(), {.duration = 0.5f, .rate = 41, .bursts = {{0, 7}, {0.5f, 3}}});
    system.play();
    runFrames();
    EXPECT_EQ(system.particleCount(), 7);

    runFor(600ms);
    EXPECT_EQ(system.particleCount(), 7 + 20 + 3);
    EXPECT_FALSE(system.isEmitting());

    // At 1.4 s the particles born at 0.5 s are still alive; by 1.55 s they are gone.
    runFor(800ms);
    EXPECT_TRUE(system.isPlaying());
    runFor(150ms);
    EXPECT_FALSE(system.isPlaying());
}

TEST_F(Effects, StoppingSparesTheParticlesAndHidingDoesNot) {
    // Half a second at this rate would give 500 particles, so the limit of 250 decides.
    auto& system = addSystem(panels(), {.duration = 0.1f, .loops = true, .rate = 1000, .maxParticles = 250});
    system.play();
    runFor(500ms);
    system.stop();
    EXPECT_EQ(system.particleCount(), 250);

    system.node().setActive(false);
    EXPECT_FALSE(system.isPlaying());
}

TEST_F(Effects, OnlyWorldParticlesStayBehind) {
    for (const auto& [space, x] :
         {std::pair{ParticleSpace::Local, 575}, std::pair{ParticleSpace::World, 475}}) {
        auto& system = addSystem(panels(), {.space = space});
        system.node().setAnchoredPosition({100, 0});
        system.emit(1);
        system.node().setAnchoredPosition({200, 0});

        const std::vector<Vertex>& corners = frame().vertices;
        // Corners 0 and 2 lie opposite each other, so their mean is the particle's centre. It was
        // emitted at 100 and its node moved to 200: local gives 375 + 200, world 375 + 100.
        EXPECT_NEAR((corners.at(0).position.x + corners.at(2).position.x) / 2, x, 0.1);
        system.node().destroyNow();
    }
}

TEST_F(Effects, SimulatingReplacesTheFramesOwnStepAndReachesTheChildren) {
    auto& parent = addSystem(panels(), {});
    auto& child = addSystem(parent.node(), {});
    child.emit(1);
    engine().time().scale = 0;
    runFor(2s);
    engine().time().scale = 1;

    // The child is now 0.9 s old by simulate() alone. If the frames added their own steps it would
    // already be dead; another 0.2 s ends it.
    for (int frame = 0; frame < 90; ++frame) {
        parent.simulate(0.01f);
        runFrames();
    }
    EXPECT_TRUE(child.isPlaying());
    parent.simulate(0.2f);
    EXPECT_FALSE(child.isPlaying());
}

TEST_F(Effects, TheSeedDecidesThePicture) {
    auto& system = addSystem(panels(), {.area = {300, 300}});
    // Returns a copy of the list, so two pictures can be compared. Clearing first keeps the
    // previous call's particles out.
    const auto pictureWith = [&](std::uint64_t seed) {
        system.clear();
        system.setSeed(seed);
        system.emit(10);
        return frame();
    };
    EXPECT_TRUE(pictureWith(5) == pictureWith(5));
    EXPECT_FALSE(pictureWith(5) == pictureWith(6));
}

TEST_F(Effects, ATrailFollowsItsNodeAndFadesAtRest) {
    Node& coin = panels().addChild("coin");
    coin.add<Trail>();
    for (int step = 0; step < 10; ++step) {
        coin.setAnchoredPosition({20 * step, 0});
        runFrames();
    }
    // The trail's first vertex is still at the start, x = 0 on the canvas, while the coin is at
    // 180.
    EXPECT_NEAR(frame().vertices.at(0).position.x, 375, 0.1);

    runFor(300ms);
    EXPECT_TRUE(frame().vertices.empty());
}

TEST_F(Effects, AClipEndsLoopsOrTurnsBack) {
    const struct {
        WrapMode wrapMode;
        float share;
        bool isPlaying;
    } cases[] = {
        {WrapMode::Once, 1, false}, {WrapMode::Loop, 0.25f, true}, {WrapMode::PingPong, 0.75f, true}};
    float shown = -1;
    auto& animator = panels().addChild("balloon").add<Animator>();
    animator.addState("sway", {.duration = 0.8f, .pose = [&](float share) { shown = share; }});
    animator.speed = 2;
    for (const auto& [wrapMode, share, isPlaying] : cases) {
        animator.play("sway", wrapMode);
        EXPECT_EQ(shown, 0);
        // At double speed 0.5 s covers 1 s of a 0.8 s clip, or 1.25 rounds. Once holds at 1, Loop
        // is at 0.25 of its second round, and PingPong has come back from 1 to 0.75.
        runFor(500ms);
        EXPECT_NEAR(shown, share, 0.001f);
        EXPECT_EQ(animator.isPlaying(), isPlaying);
    }
}

}  // namespace
}  // namespace ombrila
