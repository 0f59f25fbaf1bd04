#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "shell/overlay/UIFadeAnimation.h"
#include "shell/overlay/UIScaleAnimation.h"
#include "tests/shell/SaveTestSupport.h"
#include "tests/support/HeadlessPlayer.h"

namespace {

using Stonewake::Testing::HeadlessPlayer;
using Velmora::BlockGame::UIFadeAnimation;
using Velmora::BlockGame::UIScaleAnimation;

constexpr double Step = 0.01;

struct UiAnimationWorld : ::testing::Test {
    UiAnimationWorld() { player.Boot(); }
    ~UiAnimationWorld() override { Engine::Time::SetTimeScale(1.0f); }

    void StepSeconds(double seconds) { player.StepFrames(static_cast<int>(seconds / Step + 0.5), Step); }
    float Scale() const { return panel.GetTransform().LocalScale().x; }

    HeadlessPlayer player;
    Engine::Object& panel = Engine::Object::Create("Panel");
};

TEST_F(UiAnimationWorld, ScaleShowOvershootsThenSettlesInHalfASecond) {
    UIScaleAnimation animation(panel);
    int completions = 0;
    animation.Show(1.1f, 0.5f, 0.0f, false, [&] { ++completions; });
    EXPECT_EQ(Scale(), 0.0f);

    StepSeconds(0.16);
    EXPECT_NEAR(Scale(), 1.1f * 0.875f, 1e-4f) << "cubic out, half way up";
    StepSeconds(0.16);
    EXPECT_NEAR(Scale(), 1.1f, 1e-4f) << "the peak at 0.32 s";
    StepSeconds(0.09);
    EXPECT_NEAR(Scale(), 1.1f - 0.1f * 0.125f, 1e-4f) << "cubic in, half way down";
    EXPECT_EQ(completions, 0);
    StepSeconds(0.09);
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(panel.GetTransform().LocalScale(), Engine::Vector3::One());
}

TEST_F(UiAnimationWorld, ScaleHideSwellsFromTheCurrentScaleThenShrinksAway) {
    panel.GetTransform().SetLocalScale({0.9f, 0.9f, 0.9f});
    UIScaleAnimation animation(panel);
    animation.Hide();

    StepSeconds(0.18);
    EXPECT_NEAR(Scale(), 1.1f, 1e-4f);
    StepSeconds(0.32);
    EXPECT_FLOAT_EQ(Scale(), 0.0f);
}

TEST_F(UiAnimationWorld, ScaleRunsInGameTimeAndANewAnimationReplacesTheRunningOne) {
    UIScaleAnimation animation(panel);
    int firstCompletions = 0;
    animation.Show(1.1f, 0.5f, 0.0f, false, [&] { ++firstCompletions; });
    Engine::Time::SetTimeScale(0.0f);
    StepSeconds(1.0);
    EXPECT_EQ(Scale(), 0.0f) << "paused game time holds the animation";
    Engine::Time::SetTimeScale(1.0f);

    int secondCompletions = 0;
    animation.Hide(1.1f, 0.5f, 0.0f, true, [&] { ++secondCompletions; });
    StepSeconds(1.0);

    EXPECT_EQ(Scale(), 0.0f);
    EXPECT_EQ(firstCompletions, 0);
    EXPECT_EQ(secondCompletions, 1);
}

TEST_F(UiAnimationWorld, AnimationsOfAnObjectThatWentAwayOnlyReportCompletion) {
    UIScaleAnimation scale(panel);
    UIFadeAnimation fade(panel);
    Engine::Object::Destroy(&panel);
    player.StepFrames(1);
    SaveTest::LogLines log;
    int completions = 0;

    scale.Show(1.1f, 0.5f, 0.0f, false, [&] { ++completions; });
    fade.Show(0.4f, 0.0f, false, [&] { ++completions; });

    EXPECT_EQ(completions, 2);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "[UI Scale Animation] The transform is missing."), 1);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "[UI Fade Animation] The canvas group is missing."), 1);
}

TEST_F(UiAnimationWorld, FadeAddsACanvasGroupAndRunsWhileTheGameIsPaused) {
    UIFadeAnimation fade(panel);
    Engine::CanvasGroup* group = panel.GetComponent<Engine::CanvasGroup>();
    ASSERT_NE(group, nullptr);
    ASSERT_EQ(fade.CanvasGroup(), group);
    Engine::Time::SetTimeScale(0.0f);
    int completions = 0;

    fade.Show(0.4f, 0.2f, false, [&] { ++completions; });
    EXPECT_EQ(group->Alpha(), 0.0f);
    StepSeconds(0.2);
    EXPECT_NEAR(group->Alpha(), 0.0f, 1e-4f) << "still in its delay";
    StepSeconds(0.2);
    EXPECT_NEAR(group->Alpha(), 0.5f, 1e-4f);
    StepSeconds(0.2);
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
    EXPECT_EQ(completions, 1);

    fade.Hide(0.4f, 0.0f, true, [&] { ++completions; });
    EXPECT_EQ(group->Alpha(), 0.0f);
    EXPECT_EQ(completions, 2);
}

}  // namespace
