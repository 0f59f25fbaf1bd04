/*
 * Steps a simulated player and checks how a TimeSource turns frame time into its own time through
 * a cap, a multiplier, pauses, slow-motion curves and a duration. A second group checks
 * TimeManager, whose master source also sets the engine's time scale and which pauses and resumes
 * sources on application callbacks. Each test creates its FoundationPlayer before it touches a
 * clock or the manager.
 */
#include "foundation/time/TimeSource.h"

#include <gtest/gtest.h>

#include "engine/time/Time.h"
#include "foundation/time/TimeManager.h"
#include "tests/foundation/FoundationTestSupport.h"

namespace Velmora::Core {
namespace {

using Testing::FoundationPlayer;

TimeSource& StartedSource() {
    TimeSource& source = Engine::Object::Create("Clock").AddComponent<TimeSource>();
    source.ResetTime();
    return source;
}

TEST(TimeSource, OneFrameAdvancesAtMostTheCapTimesTheMultiplier) {
    FoundationPlayer player;
    TimeSource& source = StartedSource();
    source.SetTimeMultiplier(2.0f);
    player.StepFrames(1, 0.5);
    // The 0.5 s frame is cut to 1/12 s before the multiplier of 2 applies, giving about 0.167 s
    // instead of 1 s.
    EXPECT_NEAR(source.TotalTime(), 2.0 / 12.0, 1e-6);
    EXPECT_NEAR(source.DeltaTime(), 2.0f / 12.0f, 1e-6f);
    // A negative multiplier is stored as zero, so time can stop but not run backwards.
    source.SetTimeMultiplier(-1.0f);
    EXPECT_EQ(source.TimeMultiplier(), 0.0f);
}

TEST(TimeSource, PausedSpanIsLeftOutAndPauseSignalsRaiseOnce) {
    FoundationPlayer player;
    TimeSource& source = StartedSource();
    player.StepFrames(6, 0.05);
    const double before = source.TotalTime();
    EXPECT_NEAR(before, 0.3, 1e-6);
    source.Pause();
    source.Pause();  // already paused: nothing more
    EXPECT_EQ(source.DeltaTime(), 0.0f);
    player.StepSeconds(10.0, 0.05);
    EXPECT_EQ(source.TotalTime(), before);
    source.Resume();
    source.Resume();
    player.StepFrames(1, 0.05);
    EXPECT_NEAR(source.TotalTime(), before + 0.05, 1e-6);
    // The paused span still counts against the source's duration.
    source.Initialize(20.0f);
    // Total time is about 0.35 s and the pause lasted 10 s, so roughly 9.65 s of the 20 s remain.
    EXPECT_NEAR(source.RemainingTime(), 20.0 - source.TotalTime() - 10.0, 1e-3);
}

TEST(TimeSource, QueuedSloMoRunsBackToBackAndSettlesAtTheLastEnd) {
    FoundationPlayer player;
    TimeSource& source = StartedSource();
    source.QueueSloMo(0.5f, 1.0f);
    source.QueueSloMo(2.0f, 1.0f);
    player.StepFrames(10, 0.05);  // half-way through the first curve
    // Ten frames make 0.5 s of a 1 s curve from 1 to 0.5, hence 0.75. The curve runs on frame
    // time, not on the time it slows down.
    EXPECT_NEAR(source.TimeMultiplier(), 0.75f, 0.03f);
    player.StepFrames(20, 0.05);  // half-way through the second, which started from 0.5
    EXPECT_NEAR(source.TimeMultiplier(), 1.25f, 0.08f);
    player.StepFrames(30, 0.05);
    EXPECT_FALSE(source.IsPlayingSloMo());
    EXPECT_FLOAT_EQ(source.TimeMultiplier(), 2.0f);
}

TEST(TimeSource, StopSloMoRestoresTheMultiplierOnlyBeforeTheEnd) {
    FoundationPlayer player;
    TimeSource& source = StartedSource();
    source.PlaySloMo(0.2f, 1.0f);
    player.StepFrames(5, 0.05);
    source.StopSloMo();
    // Stopped at 0.25 s of 1 s, the curve gives back the multiplier from before it. The next curve
    // lasts 0.1 s and ends within its ten frames, so stopping it leaves 0.2 in place.
    EXPECT_FLOAT_EQ(source.TimeMultiplier(), 1.0f);
    source.PlaySloMo(0.2f, 0.1f);
    player.StepFrames(10, 0.05);
    source.StopSloMo();
    EXPECT_FLOAT_EQ(source.TimeMultiplier(), 0.2f);
}

TEST(TimeSource, TimesUpCallsTheListenerAndPauses) {
    FoundationPlayer player;
    TimeSource& source = StartedSource();
    source.Initialize(0.2f);
    int timesUp = 0;
    source.OnTimesUp = [&] { ++timesUp; };
    player.StepFrames(10, 0.05);
    // The frames add up to 0.5 s against a duration of 0.2 s. The source pauses when its time runs
    // out, so later frames do not call the listener again.
    EXPECT_EQ(timesUp, 1);
    EXPECT_TRUE(source.IsPaused());
}

TEST(TimeManager, MasterSourceDrivesTheEngineTimeScale) {
    FoundationPlayer player;
    TimeManager* manager = TimeManager::Instance();
    ASSERT_NE(manager, nullptr);
    TimeSource* master = manager->MasterSource();
    ASSERT_NE(master, nullptr);
    EXPECT_TRUE(master->IsMaster());
    master->SetTimeMultiplier(0.5f);
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 0.5f);
    master->Pause();
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 0.0f);
    EXPECT_EQ(TimeManager::DeltaTime(), 0.0f);
    master->Resume();
    // Resuming goes back to the multiplier set before the pause, not to 1.
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 0.5f);
}

struct FocusCase {
    Engine::RuntimePlatform platform;
    bool focusPauses;
};

class TimeManagerFocus : public ::testing::TestWithParam<FocusCase> {};

TEST_P(TimeManagerFocus, FocusPausesOnlyOffThePhoneWhileThePauseCallbackAlwaysDoes) {
    FoundationPlayer player(GetParam().platform);
    TimeManager* manager = TimeManager::Instance();
    ASSERT_NE(manager, nullptr);
    TimeSource& other = StartedSource();
    manager->OnApplicationFocus(false);
    // Losing focus pauses both sources on LinuxPlayer and neither on Android, while the pause
    // callback below stops them on both.
    EXPECT_EQ(manager->MasterSource()->IsPaused(), GetParam().focusPauses);
    EXPECT_EQ(other.IsPaused(), GetParam().focusPauses);
    manager->OnApplicationFocus(true);
    EXPECT_FALSE(other.IsPaused());
    manager->OnApplicationPause(true);
    EXPECT_TRUE(manager->MasterSource()->IsPaused());
    EXPECT_TRUE(other.IsPaused());
    manager->OnApplicationPause(false);
    EXPECT_FALSE(other.IsPaused());
}

INSTANTIATE_TEST_SUITE_P(Platforms, TimeManagerFocus,
                         ::testing::Values(FocusCase{Engine::RuntimePlatform::LinuxPlayer, true},
                                           FocusCase{Engine::RuntimePlatform::Android, false}));

}  // namespace
}  // namespace Velmora::Core
