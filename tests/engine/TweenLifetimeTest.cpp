#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/log/Log.h"
#include "engine/tween/Tween.h"
#include "tests/support/HeadlessPlayer.h"

namespace {

using Engine::Tween;
using Engine::TweenCase;
using Stonewake::Testing::HeadlessPlayer;

struct TweenLifetime : ::testing::Test {
    TweenLifetime() { player.Boot(); }
    HeadlessPlayer player;
};

TEST_F(TweenLifetime, KillLeavesTheValueAndCompleteJumpsToTheEndOnce) {
    float killedValue = 0.0f;
    int killedCompletions = 0;
    TweenCase killed = Tween::FromTo(0.0f, 1.0f, 1.0f, [&](float v) { killedValue = v; }).OnComplete([&] { ++killedCompletions; });
    float completedValue = 0.0f;
    int completions = 0;
    TweenCase completed = Tween::FromTo(0.0f, 1.0f, 1.0f, [&](float v) { completedValue = v; }).OnComplete([&] { ++completions; });
    player.StepFrames(30);

    killed.Kill();
    completed.Complete();
    completed.Complete();
    EXPECT_NEAR(killedValue, 0.5f, 1e-3f);
    EXPECT_EQ(completedValue, 1.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(killed.IsActive());
    EXPECT_FALSE(completed.IsActive());

    player.StepFrames(60);
    EXPECT_NEAR(killedValue, 0.5f, 1e-3f);
    EXPECT_EQ(killedCompletions, 0);
    EXPECT_EQ(completions, 1);

    // Completing a delayed call runs it at once; killing one means it never runs.
    int calls = 0;
    TweenCase early = Tween::DelayedCall(5.0f, [&] { ++calls; });
    TweenCase never = Tween::DelayedCall(5.0f, [&] { calls += 100; });
    early.Complete();
    never.Kill();
    player.StepFrames(400);
    EXPECT_EQ(calls, 1);
}

TEST_F(TweenLifetime, CompleteAndKillFromInsideTheTweenItself) {
    // From its own step: the end value is set, the callback runs once and no step follows.
    std::vector<float> steps;
    int completions = 0;
    TweenCase self;
    self = Tween::FromTo(0.0f, 1.0f, 1.0f, [&](float v) {
               steps.push_back(v);
               if (v > 0.25f) self.Complete();
           }).OnComplete([&] {
        ++completions;
        self.Complete();  // and from its own callback: nothing more
    });

    std::vector<float> killedSteps;
    TweenCase killer;
    int killedCompletions = 0;
    killer = Tween::FromTo(0.0f, 1.0f, 1.0f, [&](float v) {
                 killedSteps.push_back(v);
                 if (v > 0.25f) killer.Kill();
             }).OnComplete([&] { ++killedCompletions; });

    player.StepFrames(120);
    EXPECT_EQ(completions, 1);
    ASSERT_GE(steps.size(), 2u);
    EXPECT_EQ(steps.back(), 1.0f);
    EXPECT_LT(steps[steps.size() - 2], 0.3f);
    EXPECT_EQ(killedCompletions, 0);
    EXPECT_LT(killedSteps.back(), 0.3f);
}

TEST_F(TweenLifetime, TweenOfADestroyedOwnerNeverRunsAgain) {
    struct State {
        int calls = 0;
        float value = 0.0f;
        int completions = 0;
    };
    auto state = std::make_unique<State>();
    Engine::Object& owner = Engine::Object::Create("Owner");
    Tween::DelayedCall(owner, 0.5f, [&] { ++state->calls; });
    TweenCase bound = Tween::FromTo(owner, 0.0f, 1.0f, 1.0f, [&](float v) { state->value = v; }).OnComplete([&] { ++state->completions; });
    Tween::NextFrame(owner, [&] { ++state->calls; });
    Engine::Object::Destroy(&owner);
    player.StepFrames(1);  // destroyed at the end of this frame, after the tweens' step

    EXPECT_EQ(state->calls, 1);
    const float lastValue = state->value;
    EXPECT_FALSE(bound.IsActive());
    bound.Complete();  // no callback on behalf of a dead owner
    player.StepFrames(120);
    EXPECT_EQ(state->calls, 1);
    EXPECT_EQ(state->value, lastValue);
    EXPECT_EQ(state->completions, 0);
}

TEST_F(TweenLifetime, ComponentOwnerAndItsObject) {
    struct Marker : Engine::Component {};
    Engine::Object& object = Engine::Object::Create("Holder");
    Marker& marker = object.AddComponent<Marker>();
    int calls = 0;
    TweenCase call = Tween::DelayedCall(marker, 0.2f, [&] { ++calls; });
    Engine::Object::Destroy(&marker);
    player.StepFrames(30);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(call.IsActive());
}

TEST_F(TweenLifetime, OldHandlesNeverReachATweenThatReusedTheirPlace) {
    int firstCalls = 0;
    TweenCase first = Tween::DelayedCall(0.0f, [&] { ++firstCalls; });
    player.StepFrames(2);
    int secondCalls = 0;
    TweenCase second = Tween::DelayedCall(0.1f, [&] { ++secondCalls; });
    first.Kill();
    first.Pause();
    first.Complete();
    EXPECT_TRUE(second.IsActive());
    EXPECT_FALSE(second.IsPaused());
    EXPECT_EQ(firstCalls, 1);
    player.StepFrames(10);
    EXPECT_EQ(secondCalls, 1);

    TweenCase empty;
    empty.SetDelay(1.0f).OnComplete([] {}).Complete();
    EXPECT_FALSE(empty.IsActive());
}

TEST(TweenRuntime, HandlesOutliveTheirRuntimeSafely) {
    TweenCase kept;
    int calls = 0;
    {
        HeadlessPlayer player;
        player.Boot();
        kept = Tween::DelayedCall(1.0f, [&] { ++calls; });
        player.StepFrames(2);
    }
    EXPECT_FALSE(kept.IsActive());
    kept.Complete();
    HeadlessPlayer next;
    next.Boot();
    Tween::DelayedCall(1.0f, [] {});
    EXPECT_FALSE(kept.IsActive());
    kept.Complete();
    next.StepFrames(90);
    EXPECT_EQ(calls, 0);
}

TEST_F(TweenLifetime, AThrowingTweenIsLoggedAndStoppedWhileTheOthersGoOn) {
    std::vector<std::string> errors;
    Engine::CallbackHandle listener = Engine::Log::AddListener([&](Engine::LogLevel level, const std::string& line) {
        if (level == Engine::LogLevel::Error) errors.push_back(line);
    });
    int throws = 0;
    TweenCase faulty = Tween::FromTo(0.0f, 1.0f, 1.0f, [&](float) {
        ++throws;
        throw std::runtime_error("broken setter");
    });
    float value = 0.0f;
    Tween::FromTo(0.0f, 1.0f, 0.5f, [&](float v) { value = v; });
    player.StepFrames(40);
    listener.Reset();

    EXPECT_EQ(throws, 1);
    EXPECT_FALSE(faulty.IsActive());
    EXPECT_EQ(value, 1.0f);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("[Tween]"), std::string::npos);
    EXPECT_NE(errors[0].find("broken setter"), std::string::npos);
}

TEST_F(TweenLifetime, ManyTweensFinishingAndStartingInOnePass) {
    // Each completion starts the next link; slots freed by earlier links are reused.
    int finished = 0;
    std::function<void(int)> chain = [&](int depth) {
        Tween::FromTo(0.0f, 1.0f, 0.05f, [](float) {}).OnComplete([&, depth] {
            ++finished;
            if (depth < 5) chain(depth + 1);
        });
    };
    for (int i = 0; i < 300; ++i) chain(0);
    player.StepSeconds(1.0);
    EXPECT_EQ(finished, 300 * 6);
}

}  // namespace
