/*
 * Drives a TimeOut through simulated frames and compares the ids that a recording listener
 * collects. Each test sets a length, starts the time-out and steps the player. A host component
 * must be set before a start, which the fixture does. Counting follows the master clock of
 * TimeManager, so pausing that clock holds the time-out back.
 */
#include "foundation/time/TimeOut.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/time/TimeManager.h"
#include "tests/foundation/FoundationTestSupport.h"

namespace Velmora::Core {
namespace {

using Testing::FoundationPlayer;

class Host : public Engine::Component {};

struct Recorder : TimeOutListener {
    std::vector<std::string> ids;
    void OnTimeOut(const std::string& timeoutId) override { ids.push_back(timeoutId); }
};

// Members are built in the order written, so the player exists before the host object is created
// and is destroyed last.
struct TimeOutFixture : ::testing::Test {
    FoundationPlayer player;
    Host& host = Engine::Object::Create("Host").AddComponent<Host>();
    std::shared_ptr<Recorder> recorder = std::make_shared<Recorder>();
    TimeOut timeOut{"purchase"};

    TimeOutFixture() {
        timeOut.SetComponent(&host);
        timeOut.SetTimeOutListener(recorder);
    }
};

TEST_F(TimeOutFixture, RestartReportsOnceCountingFromTheSecondStart) {
    timeOut.SetTimeOutSeconds(1.0f);
    timeOut.StartTimeOut();
    player.StepSeconds(0.7, 0.05);
    timeOut.StartTimeOut();
    player.StepSeconds(0.7, 0.05);
    // 1.4 s have passed since the first start but 0.7 s since the second, so a report here would
    // mean the restart was ignored.
    EXPECT_TRUE(recorder->ids.empty());
    player.StepSeconds(0.5, 0.05);
    EXPECT_EQ(recorder->ids, std::vector<std::string>{"purchase"});
    player.StepSeconds(2.0, 0.05);
    EXPECT_EQ(recorder->ids.size(), 1u);
}

TEST_F(TimeOutFixture, ZeroSecondsReportInsideTheStart) {
    timeOut.SetTimeOutSeconds(0.0f);
    timeOut.StartTimeOut();
    EXPECT_EQ(recorder->ids.size(), 1u);
    EXPECT_FALSE(timeOut.IsRunning());
}

TEST_F(TimeOutFixture, APausedMasterClockDoesNotCount) {
    timeOut.SetTimeOutSeconds(1.0f);
    timeOut.StartTimeOut();
    TimeManager::Instance()->MasterSource()->Pause();
    player.StepSeconds(10.0, 0.05);
    EXPECT_TRUE(recorder->ids.empty());
    TimeManager::Instance()->MasterSource()->Resume();
    player.StepSeconds(1.2, 0.05);
    EXPECT_EQ(recorder->ids.size(), 1u);
}

TEST_F(TimeOutFixture, AGoneListenerIsNotCalledAndAHostlessStartThrows) {
    timeOut.SetTimeOutSeconds(0.1f);
    timeOut.StartTimeOut();
    std::weak_ptr<Recorder> weak = recorder;
    // The time-out must not keep its listener alive: the weak pointer below expires only if this
    // was the last strong reference.
    recorder.reset();
    player.StepSeconds(0.5, 0.05);
    EXPECT_TRUE(weak.expired());

    TimeOut hostless("x");
    EXPECT_THROW(hostless.StartTimeOut(), TimeOutError);
}

}  // namespace
}  // namespace Velmora::Core
