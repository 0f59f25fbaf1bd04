#include <gtest/gtest.h>

#include <vector>

#include "engine/render/particles/ParticleSystem.h"
#include "tests/engine/RenderTestWorld.h"

namespace Stonewake::Testing {
namespace {

using Engine::Object;
using Engine::ParticleSystem;

// A system that does not start by itself, with particles that outlive the test's time span.
// It is added to an inactive object, as an active one would start it at once.
ParticleSystem& MakeSystem(const std::string& name = "Effect", Engine::Transform* parent = nullptr) {
    Object& object = Object::Create(name, parent);
    object.SetActive(false);
    auto& system = object.AddComponent<ParticleSystem>();
    system.main.playOnAwake = false;
    system.main.startLifetime = 100.0f;
    system.main.startSpeed = 0.0f;
    object.SetActive(true);
    return system;
}

TEST(ParticleSystem, EmitsAtItsRateOverSteppedTime) {
    struct Case {
        float rate;
        double seconds;
        int expected;
    };
    const Case cases[] = {{10, 1.0, 10}, {10, 0.5, 5}, {60, 1.0, 60}, {7, 3.0, 21}, {0.5f, 3.0, 1}, {0, 2.0, 0}};
    RenderTestWorld world;
    for (const Case& c : cases) {
        ParticleSystem& system = MakeSystem();
        system.emission.rateOverTime = c.rate;
        system.Play();
        world.player.StepSeconds(c.seconds);
        EXPECT_EQ(system.ParticleCount(), c.expected) << c.rate << " per second for " << c.seconds << " s";
        Object::Destroy(&system.GetObject());
    }
}

TEST(ParticleSystem, FiresBurstsOncePerLoopAndHonoursTheStartDelay) {
    RenderTestWorld world;
    ParticleSystem& system = MakeSystem();
    system.emission.rateOverTime = 0;
    system.emission.bursts = {{0.0f, 5, 1, 0.01f}, {0.5f, 2, 3, 0.1f}};
    system.main.duration = 1.0f;
    system.main.startDelay = 0.25f;
    system.Play();
    world.player.StepSeconds(0.2);
    EXPECT_EQ(system.ParticleCount(), 0) << "still in the start delay";
    world.player.StepSeconds(0.1);
    EXPECT_EQ(system.ParticleCount(), 5);
    world.player.StepSeconds(1.0);
    EXPECT_EQ(system.ParticleCount(), 5 + 6 + 5) << "the first loop's cycles, then the second loop's start";

    // Restarting from time 0 fires the start burst at once and waits, paused, for Play.
    system.main.startDelay = 0.0f;
    system.Simulate(0.0f);
    EXPECT_EQ(system.ParticleCount(), 5);
    EXPECT_TRUE(system.IsPaused());
    EXPECT_FALSE(system.IsPlaying());
    world.player.StepSeconds(0.6);
    EXPECT_EQ(system.ParticleCount(), 5);
    system.Play();
    world.player.StepSeconds(0.45);
    EXPECT_EQ(system.ParticleCount(), 5) << "the clock resumed at 0, not where it stood before";
    world.player.StepSeconds(0.1);
    EXPECT_EQ(system.ParticleCount(), 5 + 2);
}

TEST(ParticleSystem, AOneShotFinishesWhenItsLastParticleDiesThenRunsItsStopAction) {
    RenderTestWorld world;
    ParticleSystem& system = MakeSystem();
    system.main.loop = false;
    system.main.duration = 0.5f;
    system.main.startLifetime = 0.25f;
    system.main.stopAction = Engine::ParticleSystemStopAction::Callback;
    system.emission.rateOverTime = 0;
    system.emission.bursts = {{0.0f, 3, 1, 0.01f}};
    int stopped = 0;
    system.Stopped().Subscribe(Engine::SubscriberKey::Of(&stopped, 1), [&] { ++stopped; });
    system.Play();
    world.player.StepFrames(1);
    EXPECT_EQ(system.ParticleCount(), 3);
    EXPECT_TRUE(system.IsAlive());
    world.player.StepSeconds(0.6);
    EXPECT_FALSE(system.IsEmitting());
    EXPECT_FALSE(system.IsPlaying());
    EXPECT_FALSE(system.IsAlive());
    EXPECT_EQ(stopped, 1);
    world.player.StepSeconds(0.5);
    EXPECT_EQ(stopped, 1) << "the stop action runs once";

    ParticleSystem& disabling = MakeSystem("Disabling");
    disabling.main.stopAction = Engine::ParticleSystemStopAction::Disable;
    disabling.main.startLifetime = 0.15f;
    disabling.Play();
    world.player.StepSeconds(0.5);
    disabling.Stop();
    EXPECT_TRUE(disabling.GetObject().ActiveSelf()) << "stopped particles live on";
    world.player.StepSeconds(0.2);
    EXPECT_FALSE(disabling.GetObject().ActiveSelf());
}

TEST(ParticleSystem, StopClearAndPlayActOnChildSystemsToo) {
    RenderTestWorld world;
    ParticleSystem& parent = MakeSystem("Parent");
    ParticleSystem& child = MakeSystem("Child", &parent.GetTransform());
    parent.Play();
    EXPECT_TRUE(child.IsPlaying());
    world.player.StepSeconds(1.0);
    EXPECT_EQ(child.ParticleCount(), 10);

    parent.Stop(true, Engine::ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_EQ(child.ParticleCount(), 0);
    EXPECT_FALSE(parent.IsAlive());

    parent.Play(false);
    world.player.StepSeconds(0.5);
    EXPECT_FALSE(child.IsPlaying());
    EXPECT_EQ(parent.ParticleCount(), 5);
    EXPECT_TRUE(parent.IsAlive(true));
    parent.Clear();
    EXPECT_EQ(parent.ParticleCount(), 0);
    EXPECT_TRUE(parent.IsPlaying()) << "clearing keeps playing";
}

TEST(ParticleSystem, PlaysOnActivationAndStartValuesAreSeededAndInRange) {
    RenderTestWorld world;
    Object& holder = Object::Create("Heal");
    holder.SetActive(false);
    auto& system = holder.AddComponent<ParticleSystem>();
    system.main.randomSeed = 42;
    system.main.startLifetime = {1.0f, 2.0f};
    system.main.startSize = {0.1f, 0.3f};
    system.main.startColor = {Engine::Color{1, 0, 0, 1}, Engine::Color{1, 1, 0, 1}};
    system.shape.radius = 2.0f;
    system.main.startSpeed = 0.0f;
    EXPECT_FALSE(system.IsPlaying());
    holder.SetActive(true);
    EXPECT_TRUE(system.IsPlaying()) << "play on awake starts it when its object is activated";
    world.player.StepSeconds(1.0);
    const std::vector<ParticleSystem::Particle> first = system.Particles();
    ASSERT_EQ(first.size(), 10u);
    for (const auto& p : first) {
        EXPECT_LE(p.position.XY().Magnitude(), 2.0f + 1e-4f);
        EXPECT_GE(p.size, 0.1f);
        EXPECT_LE(p.size, 0.3f);
        EXPECT_GE(p.lifetime, 1.0f);
        EXPECT_FLOAT_EQ(p.color.r, 1.0f);
    }
    holder.SetActive(false);
    EXPECT_EQ(system.ParticleCount(), 0) << "deactivating clears";
    holder.SetActive(true);
    world.player.StepSeconds(1.0);
    ASSERT_EQ(system.Particles().size(), first.size());
    for (std::size_t i = 0; i < first.size(); ++i) EXPECT_EQ(system.Particles()[i].position, first[i].position) << "a fixed seed replays";
}

TEST(ParticleSystem, MovesEmitsOnAMeshAndDrawsOneQuadPerParticle) {
    RenderTestWorld world;
    ParticleSystem& system = MakeSystem();
    system.main.startSpeed = 1.0f;
    system.shape.radius = 0.0f;
    system.shape.radiusThickness = 0.0f;
    system.main.gravityModifier = 0.0f;
    system.Emit(4);
    world.player.StepSeconds(1.0);
    for (const auto& p : system.Particles()) EXPECT_NEAR(p.position.XY().Magnitude(), 1.0f, 0.02f) << "outwards from the circle";
    EXPECT_EQ(world.Build().Size(), 4u);

    auto mesh = std::make_shared<Engine::Mesh>();
    mesh->vertices = {{2, 2, 0}, {3, 2, 0}, {2, 3, 0}};
    mesh->triangles = {0, 1, 2};
    system.Clear();
    system.shape.type = Engine::ParticleShapeType::Mesh;
    system.shape.mesh = mesh;
    system.main.startSpeed = 0.0f;
    system.Emit(20);
    for (const auto& p : system.Particles()) {
        EXPECT_GE(p.position.x, 2.0f - 1e-4f);
        EXPECT_GE(p.position.y, 2.0f - 1e-4f);
        EXPECT_LE(p.position.x + p.position.y, 5.0f + 1e-4f);
    }
}

}  // namespace
}  // namespace Stonewake::Testing
