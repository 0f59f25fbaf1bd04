/*
 * Checks small time helpers: named stopwatches, a retry counter, Unix time conversion, a date text
 * builder, rate limiting and system uptime. The tests share no objects, but two of them change
 * state of the whole process, the named timers and the TZ variable, and put it back before they
 * end.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>
#include <thread>
#include <vector>

#include "foundation/threading/ApplicationEvents.h"
#include "foundation/time/BenchmarkTimer.h"
#include "foundation/time/CivilDate.h"
#include "foundation/time/DateBuilder.h"
#include "foundation/time/Math.h"
#include "foundation/time/SystemTime.h"
#include "foundation/time/TimeCounter.h"
#include "foundation/time/UnixTimeHelper.h"
#include "tests/foundation/FoundationTestSupport.h"

namespace Velmora::Core {
namespace {

TEST(BenchmarkTimer, MissingNamesReadMinusOneAndEightThreadsShareOneStopwatch) {
    EXPECT_EQ(BenchmarkTimer::GetElapsedMilliseconds("none"), -1);
    BenchmarkTimer::PauseTimer("none");

    // The vector has its full size before the threads start and each thread writes only its own
    // slot, so no lock is needed.
    std::vector<std::shared_ptr<Stopwatch>> seen(8);
    std::vector<std::thread> threads;
    for (size_t i = 0; i < seen.size(); ++i) {
        threads.emplace_back([&seen, i] {
            seen[i] = BenchmarkTimer::StartTimer("shared");
            for (int n = 0; n < 200; ++n) {
                BenchmarkTimer::PauseTimer("shared");
                BenchmarkTimer::ResumeTimer("shared");
                (void)BenchmarkTimer::GetElapsedMilliseconds("shared");
            }
        });
    }
    for (std::thread& thread : threads) thread.join();
    for (const auto& stopwatch : seen) EXPECT_EQ(stopwatch, seen.front());
    EXPECT_GE(BenchmarkTimer::GetElapsedMilliseconds("shared"), 0);
    BenchmarkTimer::RemoveTimer("shared");
    EXPECT_EQ(BenchmarkTimer::GetElapsedMilliseconds("shared"), -1);
}

TEST(TimeCounter, ARetryKeepsOneSubscriptionAndTheLastAttemptReports) {
    Testing::FoundationPlayer player;
    TimeCounter counter;
    counter.Setup(TimerCounterData(2, 1.0f));
    int finished = 0, exhausted = 0;
    counter.RegisterOnCountingFinished([&] { ++finished; });
    counter.RegisterOnMaxAttemptReached([&] { ++exhausted; });
    counter.StartCounter();
    counter.StartCounter();
    player.StepFrames(10, 0.05);
    // Had the second StartCounter subscribed again, ten frames would have taken off 1 s instead of
    // 0.5 s.
    EXPECT_NEAR(counter.RemainingDuration(), 0.5f, 1e-4f);
    counter.Retry();  // one attempt left: still counting once per frame
    player.StepFrames(11, 0.05);
    // The retry carries on from 0.5 s rather than from the full second: 0.5 - 11 * 0.05 = -0.05. A
    // doubled subscription would give -0.6.
    EXPECT_NEAR(counter.RemainingDuration(), -0.05f, 1e-4f);
    EXPECT_GE(finished, 1);
    counter.Retry();
    EXPECT_EQ(exhausted, 1);
    EXPECT_FALSE(counter.IsCounterActive());
}

TEST(UnixTimeHelper, EpochRoundTripsInTwoZones) {
    using DateTime = UnixTimeHelper::DateTime;
    using Kind = UnixTimeHelper::Kind;
    EXPECT_EQ(UnixTimeHelper::ToUnixTimestamp(UnixTimeHelper::Reference), 0.0);
    EXPECT_EQ(UnixTimeHelper::ToDateTime(0.0), UnixTimeHelper::Reference);

    const char* saved = std::getenv("TZ");
    // The text is copied because a later setenv may invalidate the pointer that getenv returned.
    const std::string previous = saved != nullptr ? saved : "";
    // POSIX writes zone offsets with the sign reversed, so JST-9 is nine hours ahead of UTC and
    // 3600 s becomes 36000 s of local time.
    for (const auto& [zone, offsetHours] : std::vector<std::pair<const char*, int>>{{"UTC0", 0}, {"JST-9", 9}}) {
        setenv("TZ", zone, 1);
        tzset();
        const DateTime local = UnixTimeHelper::ToDateTime(3600.0, Kind::Local);
        EXPECT_EQ(local.Kind, Kind::Local);
        EXPECT_EQ(local.Ticks, DateTime::UnixEpochTicks + (3600 + offsetHours * 3600) * DateTime::TicksPerSecond) << zone;
        EXPECT_DOUBLE_EQ(UnixTimeHelper::ToUnixTimestamp(local), 3600.0) << zone;
    }
    // A variable that was not set is removed again, since an empty TZ is not the same as none.
    saved != nullptr ? setenv("TZ", previous.c_str(), 1) : unsetenv("TZ");
    tzset();
}

TEST(DateBuilder, PiecesAreSeparatedBySingleBlanks) {
    constexpr int64_t TicksPerDay = UnixTimeHelper::DateTime::TicksPerSecond * 86400;
    const int64_t day = CivilDate{2024, 3, 5}.DayNumber();
    EXPECT_EQ(CivilDate::FromDayNumber(day).Month, 3);
    // The 3600 added here are ticks, not seconds, so the date stays at the very start of 5 March.
    DateTimeOffset date{{day * TicksPerDay + 3600, Engine::Nrbf::DateTimeKind::Local}, 60};
    DateBuilder builder(date, CultureInfo::English());
    EXPECT_EQ(builder.WithDay().WithMonth().WithYear().ToString(), "5 March 2024");
    EXPECT_EQ(DateBuilder(date).WithMonth().Localized([](const std::string& word) { return word == "March" ? "Mars" : word; }).ToString(),
              "Mars");
}

TEST(Math, RateLimitAndFrac) {
    struct Case {
        float prev, value, expected;
    };
    // A step may rise by at most 2 and fall by at most 3; a change of 1 lies within the limits and
    // passes unchanged.
    for (const Case& c : {Case{0, 10, 2}, Case{0, -10, -3}, Case{0, 1, 1}}) EXPECT_EQ(Math::RateLimit(c.prev, c.value, 2, 3), c.expected);
    // Frac measures up from the next lower whole number: -1.25 - (-2) = 0.75.
    EXPECT_FLOAT_EQ(Math::Frac(-1.25f), 0.75f);
}

TEST(SystemTime, UptimeComesFromTheBootClockOnDesktop) {
    Testing::FoundationPlayer player;
    EXPECT_GT(SystemTime::UptimeSinceBoot(), 0);
}

}  // namespace
}  // namespace Velmora::Core
