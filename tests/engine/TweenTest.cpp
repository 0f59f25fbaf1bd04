#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "tests/support/HeadlessPlayer.h"

namespace {

using Engine::Ease;
using Engine::Time;
using Engine::Tween;
using Engine::TweenCase;
using Engine::TweenRunner;
using Stonewake::Testing::HeadlessPlayer;

// Runs test code inside the frame's update and late update.
class FrameProbe : public Engine::Component {
public:
    std::function<void()> onUpdate;
    std::function<void()> onLateUpdate;
    void Update() override {
        if (onUpdate) onUpdate();
    }
    void LateUpdate() override {
        if (onLateUpdate) onLateUpdate();
    }
};

struct TweenWorld : ::testing::Test {
    TweenWorld() { player.Boot(); }
    FrameProbe& Probe() { return Engine::Object::Create("Probe").AddComponent<FrameProbe>(); }
    HeadlessPlayer player;
};

TEST_F(TweenWorld, FloatTweenFollowsScaledTime) {
    struct Case {
        float timeScale;
        float expectedAtHalfSecond;
    };
    for (const Case c : {Case{1.0f, 5.0f}, Case{0.5f, 2.5f}, Case{0.0f, 0.0f}}) {
        SCOPED_TRACE(c.timeScale);
        Time::SetTimeScale(c.timeScale);
        float value = -1.0f;
        Tween::FromTo(0.0f, 10.0f, 1.0f, [&](float v) { value = v; });
        player.StepFrames(30);
        EXPECT_NEAR(value, c.expectedAtHalfSecond, 1e-3f);
    }
}

TEST_F(TweenWorld, UnscaledTweenRunsWhileTimeStandsStill) {
    Time::SetTimeScale(0.0f);
    float unscaled = -1.0f;
    float scaled = -1.0f;
    Tween::FromTo(0.0f, 1.0f, 1.0f, [&](float v) { unscaled = v; }).SetUnscaledTime();
    Tween::FromTo(0.0f, 1.0f, 1.0f, [&](float v) { scaled = v; });
    player.StepFrames(30);
    EXPECT_NEAR(unscaled, 0.5f, 1e-3f);
    EXPECT_EQ(scaled, 0.0f);
}

TEST_F(TweenWorld, VectorAndColourTweensWithEaseAndCurve) {
    Engine::Vector3 position;
    Engine::Color colour;
    float curved = 0.0f;
    Tween::FromTo(Engine::Vector3(0, 0, 0), Engine::Vector3(4, 8, 0), 1.0f, [&](Engine::Vector3 v) { position = v; })
        .SetEasing(Ease::Type::OutQuad);
    Tween::FromTo(Engine::Color(0, 0, 0, 0), Engine::Color(1, 1, 1, 1), 1.0f, [&](Engine::Color c) { colour = c; });
    const Engine::AnimationCurve rise({{0.0f, 0.0f, 0.0f, 0.0f}, {1.0f, 2.0f, 0.0f, 0.0f}});
    Tween::FromTo(0.0f, 10.0f, 1.0f, [&](float v) { curved = v; }).SetCurveEasing(rise);
    player.StepFrames(30);
    EXPECT_NEAR(position.x, 3.0f, 1e-3f);
    EXPECT_NEAR(position.y, 6.0f, 1e-3f);
    EXPECT_NEAR(colour.a, 0.5f, 1e-3f);
    EXPECT_NEAR(curved, 10.0f, 1e-3f);  // the curve is 1 at half time
    player.StepFrames(30);
    EXPECT_EQ(position, Engine::Vector3(4, 8, 0));
    EXPECT_NEAR(curved, 20.0f, 1e-3f);  // and ends at 2: the curve decides the end
}

TEST_F(TweenWorld, DelayedCallFiresOnTheFrameItsTimeIsUp) {
    int madeOutsideFrame = 0;
    Tween::DelayedCall(0.5f, [&] { madeOutsideFrame = static_cast<int>(Time::FrameCount()); });

    // Made during frame 3's update: the time of frame 3 had passed before it existed.
    int madeInFrame = 0;
    FrameProbe& probe = Probe();
    probe.onUpdate = [&] {
        if (Time::FrameCount() == 3) Tween::DelayedCall(0.5f, [&] { madeInFrame = static_cast<int>(Time::FrameCount()); });
    };
    player.StepFrames(29);
    EXPECT_EQ(madeOutsideFrame, 0);
    player.StepFrames(1);
    EXPECT_EQ(madeOutsideFrame, 30);
    player.StepFrames(10);
    EXPECT_EQ(madeInFrame, 33);
}

TEST_F(TweenWorld, NextFrameRunsInTheFollowingFrame) {
    std::vector<int64_t> ran;
    FrameProbe& probe = Probe();
    probe.onUpdate = [&] {
        if (Time::FrameCount() == 2) Tween::NextFrame([&] { ran.push_back(Time::FrameCount()); });
    };
    player.StepFrames(4);
    EXPECT_EQ(ran, std::vector<int64_t>{3});
}

TEST_F(TweenWorld, ZeroDurationCompletesAtTheFirstStepEvenWithoutTime) {
    Time::SetTimeScale(0.0f);
    float value = -1.0f;
    int completions = 0;
    Tween::FromTo(0.0f, 7.0f, 0.0f, [&](float v) { value = v; }).OnComplete([&] { ++completions; });
    int calls = 0;
    TweenCase call = Tween::DelayedCall(0.0f, [&] { ++calls; });
    player.StepFrames(1);
    EXPECT_EQ(value, 7.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(call.IsActive());
    player.StepFrames(3);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenWorld, PauseHoldsAndRestartBeginsAgain) {
    float value = 0.0f;
    TweenCase tween = Tween::FromTo(0.0f, 1.0f, 1.0f, [&](float v) { value = v; });
    player.StepFrames(30);
    tween.Pause();
    EXPECT_TRUE(tween.IsPaused());
    player.StepFrames(60);
    EXPECT_NEAR(value, 0.5f, 1e-3f);
    EXPECT_TRUE(tween.IsActive());
    tween.Resume();
    player.StepFrames(15);
    EXPECT_NEAR(value, 0.75f, 1e-3f);

    // The stuck-board delay: a pick pauses it, a drop restarts it from zero and resumes it.
    int fired = 0;
    TweenCase delay = Tween::DelayedCall(1.0f, [&] { ++fired; });
    player.StepFrames(50);
    delay.Pause();
    player.StepFrames(100);
    delay.Restart();
    delay.Resume();
    player.StepFrames(59);
    EXPECT_EQ(fired, 0);
    player.StepFrames(1);
    EXPECT_EQ(fired, 1);
}

TEST_F(TweenWorld, DelayAndChainsPassOnTheTimeTheyDidNotUse) {
    constexpr double Frame = 0.04;
    float delayed = -1.0f;
    Tween::FromTo(0.0f, 1.0f, 0.1f, [&](float v) { delayed = v; }).SetDelay(0.05f);

    float first = 0.0f;
    float second = -1.0f;
    Tween::FromTo(0.0f, 1.0f, 0.1f, [&](float v) { first = v; }).OnComplete([&] {
        Tween::FromTo(0.0f, 1.0f, 0.1f, [&](float v) { second = v; });
    });

    player.StepFrames(1, Frame);
    EXPECT_EQ(delayed, -1.0f);  // still waiting
    player.StepFrames(1, Frame);
    EXPECT_NEAR(delayed, 0.3f, 1e-3f);
    player.StepFrames(1, Frame);
    EXPECT_EQ(first, 1.0f);
    EXPECT_NEAR(second, 0.2f, 1e-3f);  // 0.12 s in, the first ended at 0.1 s
}

TEST_F(TweenWorld, FromCurrentReadsTheStartWhenTheDelayEnds) {
    float value = 2.0f;
    Tween::To([&] { return value; }, 10.0f, 1.0f, [&](float v) { value = v; }).SetDelay(0.5f);
    player.StepFrames(10);
    value = 6.0f;  // changed while the tween waits
    player.StepFrames(50);
    EXPECT_NEAR(value, 8.0f, 1e-3f);  // half way from 6, not from 2
}

TEST_F(TweenWorld, RunnersStepInTheirOwnPartOfTheFrame) {
    Engine::Time::SetFixedDeltaTime(0.02f);
    float normal = 0.0f;
    float fixed = 0.0f;
    float late = 0.0f;
    Tween::FromTo(0.0f, 1.0f, 1.0f, [&](float v) { normal = v; });
    Tween::FromTo(0.0f, 1.0f, 1.0f, [&](float v) { fixed = v; }).SetRunner(TweenRunner::FixedUpdate);
    Tween::FromTo(0.0f, 1.0f, 1.0f, [&](float v) { late = v; }).SetRunner(TweenRunner::LateUpdate);

    // The components' late update comes after the normal runner and before the late one.
    float normalSeenLate = -1.0f;
    float lateSeenLate = -1.0f;
    FrameProbe& probe = Probe();
    probe.onLateUpdate = [&] {
        normalSeenLate = normal;
        lateSeenLate = late;
    };
    player.StepFrames(1, 0.05);
    EXPECT_NEAR(normal, 0.05f, 1e-4f);
    EXPECT_NEAR(fixed, 0.04f, 1e-4f);  // two fixed steps fit in 0.05 s
    EXPECT_NEAR(late, 0.05f, 1e-4f);
    EXPECT_NEAR(normalSeenLate, 0.05f, 1e-4f);
    EXPECT_EQ(lateSeenLate, 0.0f);
}

TEST_F(TweenWorld, CustomTweenGetsRawProgressAndItsOwnEndState) {
    std::vector<float> progress;
    bool ended = false;
    Tween::Custom(0.1f, [&](float p) { progress.push_back(p); }, [&] { ended = true; }).SetEasing(Ease::Type::InQuad);
    player.StepFrames(10);
    ASSERT_GE(progress.size(), 3u);
    EXPECT_NEAR(progress[2], 0.5f, 1e-3f);  // raw, not eased: three frames of 1/60 s into 0.1 s
    EXPECT_TRUE(ended);
}

TEST_F(TweenWorld, BezierAndShakeHelpers) {
    Engine::Vector3 point;
    const Engine::Vector3 from(0, 0, 0);
    const Engine::Vector3 control(2, 4, 0);
    const Engine::Vector3 to(4, 0, 0);
    Tween::QuadraticBezier(from, control, to, 1.0f, [&](Engine::Vector3 v) { point = v; });

    const Engine::Vector3 rest(1, 2, -10);
    Engine::Vector3 shaken = rest;
    float largest = 0.0f;
    Tween::Shake(rest, 0.5f, 0.5f, [&](Engine::Vector3 v) {
        shaken = v;
        largest = std::max(largest, Engine::Vector3::Distance(v, rest));
    });
    player.StepFrames(30);
    EXPECT_NEAR(point.x, 2.0f, 1e-3f);
    EXPECT_NEAR(point.y, 2.0f, 1e-3f);
    EXPECT_EQ(shaken, rest);
    EXPECT_GT(largest, 0.05f);
    EXPECT_LE(largest, 0.5f * std::sqrt(2.0f));
}

}  // namespace
