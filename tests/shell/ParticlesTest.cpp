#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/content/ContentLoader.h"
#include "engine/core/Object.h"
#include "engine/render/particles/ParticleSystem.h"
#include "shell/effects/ParticleBehaviour.h"
#include "shell/effects/ParticleTemplates.h"
#include "shell/effects/ParticlesController.h"
#include "shell/effects/ParticlesExtensions.h"
#include "shell/save/StringKey.h"
#include "tests/shell/SaveTestSupport.h"
#include "tests/support/HeadlessPlayer.h"

namespace {

using Stonewake::Testing::HeadlessPlayer;
using Velmora::BlockGame::Particle;
using Velmora::BlockGame::ParticleBehaviour;
using Velmora::BlockGame::ParticleCase;
using Velmora::BlockGame::ParticlesController;

// Counts what the controller tells a template's behaviour.
class CountingBehaviour final : public ParticleBehaviour {
public:
    int activated = 0;
    int disabled = 0;
    void OnParticleActivated() override { ++activated; }
    void OnParticleDisabled() override { ++disabled; }
};

struct ParticlesWorld : ::testing::Test {
    ParticlesWorld() {
        player.Boot();
        controllerObject = &Engine::Object::Create("Particles");
        controller = &controllerObject->AddComponent<ParticlesController>();
    }

    // An inactive template: a burst of short-lived particles, or a stream that never ends.
    static Engine::Object& Template(const std::string& name, bool looping) {
        Engine::Object& object = Engine::Object::Create(name + " template");
        object.SetActive(false);
        Engine::ParticleSystem& system = object.AddComponent<Engine::ParticleSystem>();
        system.main.loop = looping;
        system.main.duration = looping ? 1.0f : 0.1f;
        system.main.startLifetime = 0.2f;
        system.emission.rateOverTime = looping ? 30.0f : 0.0f;
        if (!looping) system.emission.bursts = {Engine::ParticleBurst{0.0f, 5}};
        return object;
    }

    static Engine::ObjectPool& Pool(const std::string& name) {
        return *ParticlesController::GetParticle(Velmora::BlockGame::StringKey(name))->ParticlePool();
    }

    HeadlessPlayer player;
    Engine::Object* controllerObject = nullptr;
    ParticlesController* controller = nullptr;
};

TEST_F(ParticlesWorld, RegistrationRefusesEmptyNamesMissingTemplatesAndSecondNames) {
    Engine::Object& first = Template("Burst", false);
    Engine::Object& second = Template("Other", false);
    controller->SetParticles({Particle("Burst", &first), Particle("", &first), Particle("Orphan", nullptr), Particle("Burst", &second)});
    SaveTest::LogLines log;

    controller->Init();

    EXPECT_TRUE(ParticlesController::HasParticle("Burst"));
    EXPECT_FALSE(ParticlesController::HasParticle("Orphan"));
    EXPECT_EQ(ParticlesController::GetParticle(Velmora::BlockGame::StringKey("Burst"))->ParticleTemplate(), &first);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "[Particle Controller]: Particle can't be initialized with empty name!"), 1);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "[Particle Controller]: Particle with name Burst already register!"), 1);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "Orphan"), 1);
    EXPECT_EQ(ParticlesController::RegisterParticle("Burst", second), ParticlesController::InvalidKey);
    EXPECT_EQ(ParticlesController::RegisterParticle("Fresh", second), Velmora::BlockGame::StringKey("Fresh"));
}

TEST_F(ParticlesWorld, PlayingAnUnknownEffectPlaysNothing) {
    controller->SetParticles({Particle("Burst", &Template("Burst", false))});
    controller->Init();
    SaveTest::LogLines log;

    EXPECT_EQ(ParticlesController::PlayParticle("Missing"), nullptr);
    EXPECT_EQ(ParticlesController::PlayParticle(12345), nullptr);
    EXPECT_EQ(ParticlesController::PlayParticle(static_cast<Engine::ParticleSystem*>(nullptr)), nullptr);

    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "[Particles System]: Particle with type Missing is missing!"), 1);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "[Particles System]: Particle with hash 12345 is missing!"), 1);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "PlayParticle error: 'particleSystem' cannot be null."), 1);
    EXPECT_EQ(Pool("Burst").Count(), 0);
    EXPECT_EQ(ParticlesController::ActiveCount(), 0);
}

TEST_F(ParticlesWorld, AFinishedEffectGoesBackToItsPoolAndIsReusedWithItsBehaviourTold) {
    Engine::Object& burst = Template("Burst", false);
    burst.AddComponent<CountingBehaviour>();
    controller->SetParticles({Particle("Burst", &burst)});
    controller->Init();
    int disabledEvents = 0;

    std::shared_ptr<ParticleCase> played = ParticlesController::PlayParticle("Burst");
    ASSERT_NE(played, nullptr);
    played->SetPosition({1, 2, 0}).SetOnDisabled([&] { ++disabledEvents; });
    auto* behaviour = dynamic_cast<CountingBehaviour*>(played->SpecialBehavior());
    ASSERT_NE(behaviour, nullptr);
    EXPECT_EQ(behaviour->activated, 1);
    EXPECT_TRUE(played->ParticleSystem()->IsPlaying());
    EXPECT_EQ(Pool("Burst").FreeCount(), 0);

    player.StepSeconds(1.0);

    EXPECT_EQ(Pool("Burst").FreeCount(), 1);
    EXPECT_EQ(behaviour->disabled, 1);
    EXPECT_EQ(disabledEvents, 1);
    EXPECT_EQ(ParticlesController::ActiveCount(), 0);
    std::shared_ptr<ParticleCase> again = ParticlesController::PlayParticle("Burst");
    EXPECT_EQ(again->ParticleSystem(), played->ParticleSystem()) << "the free copy is taken again";
    EXPECT_EQ(Pool("Burst").Count(), 1);
}

TEST_F(ParticlesWorld, ALoopingEffectWithADurationStopsAtTheNextWatchPassAndGoesHome) {
    controller->SetParticles({Particle("Stream", &Template("Stream", true))});
    controller->Init();
    int disabledEvents = 0;
    std::shared_ptr<ParticleCase> stream = ParticlesController::PlayParticle("Stream");
    stream->SetDuration(0.5f).SetOnDisabled([&] { ++disabledEvents; });

    player.StepSeconds(0.5);
    EXPECT_TRUE(stream->ParticleSystem()->IsEmitting());
    // The watch runs every 7th frame; the first pass past 0.5 s stops the stream.
    player.StepFrames(ParticlesController::WatchInterval);
    EXPECT_FALSE(stream->ParticleSystem()->IsEmitting());
    EXPECT_TRUE(stream->IsForceDisabledRequired());

    player.StepSeconds(0.5);
    EXPECT_EQ(Pool("Stream").FreeCount(), 1) << "a timed-out copy is not lost from its pool";
    EXPECT_EQ(disabledEvents, 1);
    EXPECT_EQ(ParticlesController::ActiveCount(), 0);
}

TEST_F(ParticlesWorld, AForceDisabledEffectSurvivesItsTargetAndGoesHome) {
    controller->SetParticles({Particle("Stream", &Template("Stream", true))});
    controller->Init();
    Engine::Object& target = Engine::Object::Create("Combo text");
    int disabledEvents = 0;
    std::shared_ptr<ParticleCase> splash = ParticlesController::PlayParticle("Stream");
    splash->SetTarget(target.GetTransform(), {0, 1, 0}).SetOnDisabled([&] { ++disabledEvents; });
    player.StepSeconds(0.2);

    splash->ForceDisable();
    Engine::Object::Destroy(&target);
    EXPECT_EQ(disabledEvents, 1);
    EXPECT_EQ(splash->ParticleSystem()->ParticleCount(), 0);

    player.StepFrames(ParticlesController::WatchInterval + 1);
    ASSERT_NE(splash->ParticleSystem(), nullptr) << "the copy left its target before the target went";
    EXPECT_EQ(Pool("Stream").FreeCount(), 1);
    EXPECT_EQ(disabledEvents, 1) << "Disabled is raised once";
}

TEST_F(ParticlesWorld, ADelayedEffectWaitsStoppedAndUnwatchedUntilItsDelay) {
    controller->SetParticles({Particle("Burst", &Template("Burst", false))});
    controller->Init();

    std::shared_ptr<ParticleCase> delayed = ParticlesController::PlayParticle("Burst", 0.5f);
    player.StepSeconds(0.4);
    EXPECT_FALSE(delayed->ParticleSystem()->IsPlaying());
    EXPECT_EQ(ParticlesController::ActiveCount(), 0);
    EXPECT_EQ(ParticlesController::PendingDelayedCount(), 1);

    player.StepSeconds(0.15);
    EXPECT_TRUE(delayed->ParticleSystem()->IsPlaying());
    EXPECT_EQ(ParticlesController::ActiveCount(), 1);
    EXPECT_EQ(ParticlesController::PendingDelayedCount(), 0);
}

TEST_F(ParticlesWorld, ASceneSystemPlayedAsACaseIsDeactivatedWhenItEnds) {
    controller->Init();
    Engine::Object& owner = Engine::Object::Create("Board effect");
    Engine::ParticleSystem& system = *Template("Own", false).GetComponent<Engine::ParticleSystem>();
    system.GetTransform().SetParent(&owner.GetTransform());

    std::shared_ptr<ParticleCase> own = Velmora::BlockGame::ParticlesExtensions::PlayCase(system);
    EXPECT_TRUE(system.GetObject().ActiveSelf());
    player.StepSeconds(1.0);

    EXPECT_FALSE(system.GetObject().ActiveSelf());
    EXPECT_EQ(system.GetTransform().Parent(), &owner.GetTransform()) << "not a pool copy: it stays where it is";
}

TEST_F(ParticlesWorld, DestroyingTheControllerStopsPendingStartsAndDestroysThePools) {
    Engine::Object& burst = Template("Burst", false);
    controller->SetParticles({Particle("Burst", &burst)});
    controller->Init();
    std::shared_ptr<ParticleCase> delayed = ParticlesController::PlayParticle("Burst", 0.5f);

    Engine::Object::Destroy(controllerObject);
    player.StepSeconds(1.0);

    EXPECT_FALSE(ParticlesController::HasParticle("Burst"));
    EXPECT_EQ(ParticlesController::ActiveCount(), 0);
    EXPECT_EQ(ParticlesController::PendingDelayedCount(), 0);
    EXPECT_EQ(delayed->ParticleSystem(), nullptr) << "the copies went with their pool";
    EXPECT_EQ(ParticlesController::PlayParticle("Burst"), nullptr);
}

TEST_F(ParticlesWorld, TemplatesFromContentAreInactiveAndPlayable) {
    Engine::ContentLoader loader(STONEWAKE_CONTENT_DIR);
    Engine::Object& holder = Engine::Object::Create("Templates");
    std::vector<Particle> particles = Velmora::BlockGame::ParticleTemplates::Build(loader, holder.GetTransform());
    ASSERT_EQ(particles.size(), 2u);
    for (const Particle& particle : particles) EXPECT_FALSE(particle.ParticleTemplate()->ActiveSelf());
    const Engine::Object& line = *particles[1].ParticleTemplate();
    EXPECT_EQ(line.Name(), "Line Thrake");
    std::vector<std::string> children;
    for (const Engine::Transform* child : line.GetTransform().Children()) children.push_back(child->GetObject().Name());
    EXPECT_EQ(children, (std::vector<std::string>{"Left", "Right", "Line", "Outline"}));

    controller->SetParticles(std::move(particles));
    controller->Init();
    std::shared_ptr<ParticleCase> click = ParticlesController::PlayParticle("Click");
    ASSERT_NE(click, nullptr);
    player.StepSeconds(1.0);
    EXPECT_EQ(Pool("Click").FreeCount(), 1);
}

TEST(ParticleTemplates, MalformedContentNamesTheFileAndField) {
    HeadlessPlayer player;
    player.Boot();
    Engine::Object& holder = Engine::Object::Create("Templates");
    const auto file = Engine::ContentNode::Parse(
        "content/effects/particles.json", R"({"particles": [{"name": "Click", "system": {"shape": {"type": "Cone"}}}]})");
    try {
        Velmora::BlockGame::ParticleTemplates::Build(file, holder.GetTransform());
        FAIL() << "expected a content error";
    } catch (const Engine::ContentError& error) {
        EXPECT_EQ(error.File(), "content/effects/particles.json");
        EXPECT_EQ(error.Path(), "particles[0].system.shape.type");
    }
}

}  // namespace
