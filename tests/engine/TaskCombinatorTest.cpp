#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "engine/tasks/DelayFrames.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "engine/tasks/WhenAll.h"
#include "engine/tasks/WhenAny.h"
#include "tests/support/HeadlessPlayer.h"

namespace {

using Engine::Task;
using Engine::TaskCompletionSource;
using Engine::TaskStatus;
using Stonewake::Testing::HeadlessPlayer;

Task<int> AfterFrames(int frames, int value) {
    co_await Engine::DelayFrames(frames);
    co_return value;
}

Task<void> FailsAfterFrames(int frames) {
    co_await Engine::DelayFrames(frames);
    throw std::runtime_error("failed");
}

TEST(TaskCombinators, WhenAnyGivesTheIndexOfTheFirstTaskToEnd) {
    HeadlessPlayer player;
    player.Boot();
    Task<int> slow = AfterFrames(5, 1);
    Task<void> failing = FailsAfterFrames(2);
    Task<std::size_t> first = Engine::WhenAny(slow, failing);
    player.StepFrames(1);
    EXPECT_FALSE(first.IsCompleted());
    player.StepFrames(1);
    ASSERT_TRUE(first.IsCompletedSuccessfully());
    EXPECT_EQ(first.Result(), 1u);
    EXPECT_TRUE(failing.IsFaulted());  // the caller still reads the winner's outcome
    EXPECT_FALSE(slow.IsCompleted());
    EXPECT_NE(failing.Exception(), nullptr);
}

TEST(TaskCombinators, WhenAnyWithATaskAlreadyEndedCompletesAtOnce) {
    HeadlessPlayer player;
    player.Boot();
    std::vector<Task<int>> tasks;
    tasks.push_back(AfterFrames(3, 0));
    tasks.push_back(AfterFrames(0, 1));
    tasks.push_back(AfterFrames(0, 2));
    Task<std::size_t> first = Engine::WhenAny(tasks);
    ASSERT_TRUE(first.IsCompleted());
    EXPECT_EQ(first.Result(), 1u);

    std::vector<Task<int>> none;
    EXPECT_THROW((void)Engine::WhenAny(none), std::invalid_argument);
}

TEST(TaskCombinators, WhenAnyCanRaceATaskAgainstATimeout) {
    HeadlessPlayer player;
    player.Boot();
    TaskCompletionSource<int> reply;
    Task<int> request = reply.GetTask();
    Task<int> timeout = AfterFrames(10, 0);
    auto race = [](Task<int>& request_, Task<int>& timeout_) -> Task<bool> { co_return co_await Engine::WhenAny(request_, timeout_) == 0; };
    Task<bool> answered = race(request, timeout);
    player.StepFrames(10);
    EXPECT_FALSE(answered.Result());
}

TEST(TaskCombinators, WhenAllEndsWithTheFirstFaultElseACancellation) {
    HeadlessPlayer player;
    player.Boot();
    struct Case {
        const char* name;
        bool cancelOne;
        bool faultOne;
        TaskStatus expected;
    };
    const Case cases[] = {
        {"all succeed", false, false, TaskStatus::Succeeded},
        {"one cancelled", true, false, TaskStatus::Cancelled},
        {"one faulted and one cancelled", true, true, TaskStatus::Faulted},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TaskCompletionSource<void> first;
        TaskCompletionSource<void> second;
        Task<void> a = first.GetTask();
        Task<void> b = second.GetTask();
        Task<void> all = Engine::WhenAll(a, b);
        if (c.cancelOne) {
            first.SetCanceled();
        } else {
            first.SetResult();
        }
        player.StepFrames(1);
        EXPECT_FALSE(all.IsCompleted());
        if (c.faultOne) {
            second.SetException(std::make_exception_ptr(std::runtime_error("second failed")));
        } else {
            second.SetResult();
        }
        player.StepFrames(1);
        EXPECT_EQ(all.Status(), c.expected);
        if (c.faultOne) {
            EXPECT_THROW(all.Result(), std::runtime_error);
        }
    }
    EXPECT_TRUE(Engine::WhenAll().IsCompletedSuccessfully());
}

TEST(TaskCombinators, DroppingTheCombinatorLeavesItsInputsRunning) {
    HeadlessPlayer player;
    player.Boot();
    Task<int> input = AfterFrames(2, 5);
    {
        Task<std::size_t> dropped = Engine::WhenAny(input);
    }
    player.StepFrames(2);
    EXPECT_EQ(input.Result(), 5);
}

}  // namespace
