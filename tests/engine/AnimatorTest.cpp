#include <gtest/gtest.h>

#include "engine/render/SpriteRenderer.h"
#include "engine/render/animation/Animator.h"
#include "tests/engine/RenderTestWorld.h"

namespace Stonewake::Testing {
namespace {

using Engine::AnimationClip;
using Engine::AnimationPose;
using Engine::Animator;

struct Hero {
    Hero() {
        for (int i = 0; i < 4; ++i) frames.push_back(Engine::Sprite::FromTexture(Engine::Texture::Create(2, 2)));
        renderer = &object.AddComponent<Engine::SpriteRenderer>();
        animator = &object.AddComponent<Animator>();
        animator->AddState(Clip("Run", {frames[0], frames[1]}));
        AnimationClip attack = Clip("Attack", {frames[2]});
        attack.length = 0.5f;
        attack.loop = false;
        attack.next = "Run";
        animator->AddState(attack);
        AnimationClip death = Clip("Death", {frames[3]});
        death.motion = [](float t) {
            AnimationPose pose;
            pose.offset = {0, -t, 0};
            pose.rotation = 90 * t;
            return pose;
        };
        death.length = 1.0f;
        death.loop = false;
        animator->AddState(death);
    }

    static AnimationClip Clip(std::string name, std::vector<std::shared_ptr<Engine::Sprite>> frames) {
        AnimationClip clip;
        clip.name = std::move(name);
        clip.frames = std::move(frames);
        clip.frameRate = 10;
        return clip;
    }

    RenderTestWorld world;
    Engine::Object& object = Engine::Object::Create("Hero");
    std::vector<std::shared_ptr<Engine::Sprite>> frames;
    Engine::SpriteRenderer* renderer;
    Animator* animator;
};

TEST(Animator, StartsInTheFirstStateAndStepsItsFrames) {
    Hero hero;
    EXPECT_EQ(hero.animator->CurrentState(), "Run");
    hero.world.player.StepFrames(1);
    EXPECT_EQ(hero.renderer->GetSprite(), hero.frames[0]);
    hero.world.player.StepSeconds(0.1);
    EXPECT_EQ(hero.renderer->GetSprite(), hero.frames[1]);
    hero.world.player.StepSeconds(0.1);
    EXPECT_EQ(hero.renderer->GetSprite(), hero.frames[0]) << "looping";
}

TEST(Animator, TriggersAreTakenOnePerFrameAndAOneShotReturnsToItsNextState) {
    Hero hero;
    hero.animator->SetTrigger("Attack");
    hero.animator->SetTrigger("Attack");
    hero.animator->SetTrigger("Idle");
    hero.world.player.StepFrames(1);
    EXPECT_EQ(hero.animator->CurrentState(), "Attack");
    EXPECT_EQ(hero.renderer->GetSprite(), hero.frames[2]);
    hero.world.player.StepFrames(1);
    EXPECT_EQ(hero.animator->CurrentState(), "Attack") << "the repeated trigger was set only once; an unknown one is dropped";
    hero.world.player.StepSeconds(0.5);
    EXPECT_EQ(hero.animator->CurrentState(), "Run");

    hero.animator->AddTransition("Hit", "Death");
    hero.animator->SetTrigger("Hit");
    hero.world.player.StepFrames(1);
    EXPECT_EQ(hero.animator->CurrentState(), "Death");
}

TEST(Animator, SpeedScalesTimeAndZeroHoldsThePose) {
    Hero hero;
    hero.animator->Play("Death");
    hero.animator->speed = 0.5f;
    hero.world.player.StepSeconds(1.0);
    EXPECT_NEAR(hero.animator->StateTime(), 0.5f, 1e-3f);
    hero.animator->speed = 0.0f;
    const float rotation = hero.object.GetTransform().LocalRotation();
    hero.world.player.StepSeconds(1.0);
    EXPECT_NEAR(hero.object.GetTransform().LocalRotation(), rotation, 1e-4f);
    EXPECT_NEAR(rotation, 45.0f, 0.1f);
}

TEST(Animator, ScriptedPosesAddToMovementMadeElsewhere) {
    Hero hero;
    hero.animator->Play("Death");
    hero.world.player.StepSeconds(0.5);
    // The game walks the object while the clip plays: both effects remain.
    const Engine::Vector3 walked = hero.object.GetTransform().LocalPosition() + Engine::Vector3{3, 0, 0};
    hero.object.GetTransform().SetLocalPosition(walked);
    hero.world.player.StepSeconds(1.0);
    EXPECT_NEAR(hero.object.GetTransform().LocalPosition().x, 3.0f, 1e-4f);
    EXPECT_NEAR(hero.object.GetTransform().LocalPosition().y, -1.0f, 1e-3f) << "the clip holds its end pose";
    hero.animator->Play("Run");
    EXPECT_NEAR(hero.object.GetTransform().LocalPosition().y, 0.0f, 1e-4f);
    EXPECT_NEAR(hero.object.GetTransform().LocalRotation(), 0.0f, 1e-4f);
}

}  // namespace
}  // namespace Stonewake::Testing
