/*
 * Follows effects, particle groups and the camera shake from start to end. Effects are registered
 * with a KPXEffectMgr on the root node, emitted by type, name or prefab, played, and removed a
 * frame after completion unless told to stay. Spark writes its life cycle into the fixture's event
 * log, so order and repetition can be compared. The particle and shake tests instead let time pass
 * and look at what is still playing or displaced.
 */
#include "framework/ui/animation/camera_shake.h"
#include "framework/ui/animation/particle_groups.h"
#include "framework/ui/effects/effect_manager.h"
#include "tests/framework/ui/ui_game.h"

namespace ombrila {
namespace {

// Logs each life cycle call. It holds only a reference, so the log has to outlive every Spark.
class Spark : public KPXEffect {
public:
    explicit Spark(Events& log) : events(log) {}

private:
    void onInit() override { events.emplace_back("init"); }
    void onLaunch() override { events.emplace_back("launch"); }
    void onDestroy() override { events.emplace_back("destroy"); }

    Events& events;
};

// A second effect type, needed to show that a lookup by type passes over effects of another class.
class Smoke : public KPXEffect {
    void onLaunch() override {}
};

class Effects : public testing::Test {
protected:
    // Declared before game and therefore destroyed after it: sparks that die with the game can
    // still log.
    Events events;
    UiGame game{{}, [this](Node& root) {
                    auto& effects = root.add<KPXEffectMgr>();
                    // The order matters: Emit<Spark>() without a name skips "Smoke" and takes
                    // "Small", the first entry that holds a Spark.
                    effects.addEffect("Smoke", [](Node& node) { node.add<Smoke>(); });
                    effects.addEffect("Small", [this](Node& node) { node.add<Spark>(events); });
                    effects.addEffect("Big", [this](Node& node) { node.add<Spark>(events); });
                }};
};

TEST_F(Effects, PlayOnceAndGoWhenTheyAreComplete) {
    const Handle<Spark> spark = KPXEffectMgr::Emit<Spark>("Big", {0.25f, 0.5f});
    ASSERT_TRUE(spark);
    EXPECT_EQ(spark->node().parent(), &game.run.panels());
    EXPECT_NEAR(glm::distance(spark->node().worldPosition(), {0.25f, 0.5f}), 0, 1e-5);
    spark->Play();
    // The second call must not launch again; the log below has one "launch".
    spark->Play();
    game.run.runFor(1s);
    EXPECT_EQ(IKPXContent::Count<Spark>(), 1);

    spark->setAsCompleted();
    // Removal takes a frame. After it the handle turns false instead of pointing at a dead effect.
    game.run.runFrames();
    EXPECT_FALSE(spark);
    EXPECT_EQ(IKPXContent::Count<Spark>(), 0);
    EXPECT_EQ(events, (Events{"init", "launch", "destroy"}));
}

TEST_F(Effects, AreFoundByTypeAndNameAndMayOutliveTheirEnd) {
    // The name exists but belongs to another type, which counts as not found.
    EXPECT_EQ(KPXEffectMgr::Emit<Spark>("Smoke"), nullptr);
    EXPECT_TRUE(game.console.has("Emit -> can't find reference with name Smoke"));

    const Handle<Spark> spark = KPXEffectMgr::Emit<Spark>();
    EXPECT_EQ(spark->node().name(), "Small");
    spark->killAfterLifetime = false;
    spark->setAsCompleted();
    spark->Play();
    KPXEffectMgr::Emit<Smoke>()->Play();
    game.run.runFor(1s);
    // Counting by the base class finds both: the completed spark, kept by killAfterLifetime =
    // false, and the smoke.
    EXPECT_EQ(IKPXContent::Count<KPXEffect>(), 2);

    IKPXContent::KillEverything();
    // Asks for a Spark from a prefab that has none. The empty panel below shows that the failed
    // attempt leaves no node behind.
    EXPECT_EQ(KPXEffectMgr::Emit<Spark>(*KPXEffectMgr::GetPrefab<Smoke>()), nullptr);
    game.run.runFrames();
    EXPECT_EQ(game.run.panels().childCount(), 0);
}

// Both bounds of the lifetime are the same, which makes the moment a system runs out predictable.
ParticleSystem& addPuff(Node& parent, float lifetime) {
    return parent.addChild("puff").add<ParticleSystem>(
        ParticleOptions{.duration = 0.1f, .bursts = {{0, 3}}, .lifetime = {lifetime, lifetime}});
}

TEST(ParticleGroups, OneEndsWithItsFirstSystemAndTheOtherWithItsLast) {
    UiGame game;
    Node& node = game.run.panels().addChild("groups");
    auto& eager = node.add<VelqoStartStopParticleScript>();
    auto& patient = node.add<StartStopParticleScript>();
    // The list has an empty entry to be skipped, and the longer puff comes first, so "first" has
    // to mean the first to end and not the first listed.
    eager.particles = {nullptr, &addPuff(node, 2), &addPuff(node, 0.5f)};
    patient.particles = {nullptr, &addPuff(node, 2), &addPuff(node, 0.5f)};
    Events ends;
    eager.playParticles([&] { ends.emplace_back("eager"); });
    patient.playParticles([&] { ends.emplace_back("patient"); });
    game.run.runFor(400ms);
    EXPECT_TRUE(ends.empty());
    // 1.4 s in all: the 0.5 s puff is over and ends the eager group, while the 2 s puff still
    // holds back the patient one.
    game.run.runFor(1s);
    EXPECT_EQ(ends, (Events{"eager"}));
    game.run.runFor(5s);
    EXPECT_EQ(ends, (Events{"eager", "patient"}));
}

TEST(ParticleGroups, AnUnscaledSystemPlaysOutWhileTheGameIsPaused) {
    UiGame game;
    ParticleSystem& frozen = addPuff(game.run.panels(), 0.5f);
    ParticleSystem& unscaled = addPuff(game.run.panels(), 0.5f);
    unscaled.node().add<VelqoUnscalledParticleSimulateScript>();
    // Game time stands still, so half a second of life can pass only for the system with the
    // unscaled script.
    engine().time().scale = 0;
    frozen.play();
    unscaled.play();
    game.run.runFor(1s);
    EXPECT_TRUE(frozen.isPlaying());
    EXPECT_FALSE(unscaled.isPlaying());
}

TEST(CameraShake, ReturnsToItsPlaceAlsoWhenStartedAgainMidway) {
    UiGame game;
    Node& node = game.run.panels().addChild("camera").setLocalPosition({5, 7});
    auto& shake = node.add<KPXCameraShakeScript>();
    shake.startShaking(1);
    game.run.runFor(100ms);
    EXPECT_NE(node.localPosition(), (Vec2{5, 7}));
    // The node is displaced now. Were this position taken as the new place of rest, the node would
    // not come back to exactly {5, 7}.
    shake.startShaking(1);
    game.run.runFor(1s);
    EXPECT_EQ(node.localPosition(), (Vec2{5, 7}));
}

}  // namespace
}  // namespace ombrila
