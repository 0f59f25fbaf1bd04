/*
 * Checks how a queue of callbacks behaves when a callback adds more work, when one throws and when
 * other threads add to it. Each test fills its own CallbackEvents through AddEvent, drains it with
 * TryInvokeEvents and compares what ran. The callbacks run on the draining thread, which here is
 * the test's own, so plain locals can collect the results.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "appflow/services/company/CallbackEvents.h"

namespace {

using Velmora::Services::CallbackEvents;

TEST(CallbackEvents, ACallbackAddedWhileDrainingRunsInTheSameDrain) {
    CallbackEvents events;
    std::vector<std::string> ran;
    events.AddEvent([&] {
        ran.push_back("first");
        events.AddEvent([&] { ran.push_back("added by first"); });
    });
    // A null callback is accepted and then passed over, so the drain still reaches "second".
    events.AddEvent(nullptr);
    events.AddEvent([&] { ran.push_back("second"); });
    events.TryInvokeEvents();
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second", "added by first"}));
}

TEST(CallbackEvents, AThrowEndsTheDrainAndLeavesTheRestQueued) {
    CallbackEvents events;
    std::vector<std::string> ran;
    events.AddEvent([&] { ran.push_back("before"); });
    events.AddEvent([] { throw std::runtime_error("prompt failed"); });
    events.AddEvent([&] { ran.push_back("after"); });
    EXPECT_THROW(events.TryInvokeEvents(), std::runtime_error);
    EXPECT_EQ(ran, std::vector<std::string>{"before"});
    // The queue stays usable after the throw: the thrower is gone, "after" kept its place, and new
    // work goes behind it.
    events.AddEvent([&] { ran.push_back("added after the throw"); });
    events.TryInvokeEvents();
    EXPECT_EQ(ran, (std::vector<std::string>{"before", "after", "added after the throw"}));
}

TEST(CallbackEvents, ThreadsMayAddWhileTheMainThreadDrains) {
    CallbackEvents events;
    constexpr int Threads = 4;
    constexpr int PerThread = 500;
    int ran = 0;  // only the draining thread touches it
    std::atomic<int> finished{0};
    std::vector<std::thread> adders;
    for (int t = 0; t < Threads; ++t) {
        adders.emplace_back([&] {
            for (int i = 0; i < PerThread; ++i) events.AddEvent([&] { ++ran; });
            ++finished;
        });
    }
    while (finished.load() < Threads) events.TryInvokeEvents();
    for (std::thread& adder : adders) adder.join();
    // An adder can queue its last callbacks after the loop's final drain and before its count is
    // seen, so one more drain follows the joins.
    events.TryInvokeEvents();
    EXPECT_EQ(ran, Threads * PerThread);
}

}  // namespace
