#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "engine/tasks/CancellationTokenSource.h"
#include "engine/tasks/RunOnThreadPool.h"
#include "engine/tasks/SwitchToMainThread.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "engine/threads/ThreadPool.h"
#include "engine/threads/WorkerThread.h"
#include "tests/support/HeadlessPlayer.h"

namespace {

using Engine::Task;
using Engine::TaskCompletionSource;
using Engine::TaskStatus;
using Stonewake::Testing::HeadlessPlayer;

constexpr auto Bound = std::chrono::seconds(10);

// Steps frames until the task has ended, with a wall-clock bound for work on other threads.
template <class T>
bool StepUntilCompleted(HeadlessPlayer& player, const Task<T>& task) {
    const auto deadline = std::chrono::steady_clock::now() + Bound;
    while (!task.IsCompleted() && std::chrono::steady_clock::now() < deadline) {
        player.StepFrames(1);
        std::this_thread::yield();
    }
    return task.IsCompleted();
}

Task<std::thread::id> ThreadAfterAwaiting(Task<int> inner, int* value) {
    *value = co_await std::move(inner);
    co_return std::this_thread::get_id();
}

TEST(TaskCompletionSource, SetFromAWorkerThreadResumesTheAwaiterOnTheMainThread) {
    HeadlessPlayer player;
    player.Boot();
    TaskCompletionSource<int> source;
    int value = 0;
    Task<std::thread::id> resumedOn = ThreadAfterAwaiting(source.GetTask(), &value);

    std::thread worker = Engine::StartWorkerThread("tcs-test", [source]() mutable { source.SetResult(42); });
    worker.join();
    EXPECT_FALSE(resumedOn.IsCompleted());  // published on the main thread, not on the worker
    player.StepFrames(1);
    ASSERT_TRUE(resumedOn.IsCompleted());
    EXPECT_EQ(resumedOn.Result(), std::this_thread::get_id());
    EXPECT_EQ(value, 42);
}

TEST(TaskCompletionSource, CompletesOnceAndSetTwiceIsAMisuse) {
    HeadlessPlayer player;
    player.Boot();
    TaskCompletionSource<int> source;
    Task<int> task = source.GetTask();
    EXPECT_TRUE(source.TrySetResult(1));
    EXPECT_FALSE(source.TrySetResult(2));
    EXPECT_FALSE(source.TrySetCanceled());
    EXPECT_THROW(source.SetException(std::make_exception_ptr(std::runtime_error("late"))), std::logic_error);
    EXPECT_EQ(task.Result(), 1);  // completed on the main thread: visible at once
    EXPECT_EQ(source.GetTask().Result(), 1);
}

TEST(TaskCompletionSource, LastCopyGoneWithoutCompletingCancelsTheTask) {
    HeadlessPlayer player;
    player.Boot();
    Task<void> task;
    {
        TaskCompletionSource<void> source;
        TaskCompletionSource<void> copy = source;
        task = source.GetTask();
    }
    EXPECT_EQ(task.Status(), TaskStatus::Cancelled);
}

TEST(TaskCompletionSource, RunOnThreadPoolCompletesOnTheMainThread) {
    HeadlessPlayer player;
    player.Boot();
    const auto mainThread = std::this_thread::get_id();
    std::atomic<bool> ranOnPool{false};
    Task<int> sum = Engine::RunOnThreadPool([&] {
        ranOnPool = std::this_thread::get_id() != mainThread;
        return 2 + 3;
    });
    Task<void> failing = Engine::RunOnThreadPool([] { throw std::runtime_error("pool work failed"); });
    ASSERT_TRUE(StepUntilCompleted(player, sum));
    ASSERT_TRUE(StepUntilCompleted(player, failing));
    EXPECT_EQ(sum.Result(), 5);
    EXPECT_TRUE(ranOnPool);
    EXPECT_THROW(failing.Result(), std::runtime_error);
}

TEST(TaskCompletionSource, RunOnThreadPoolWithACancelledTokenDoesNotRun) {
    HeadlessPlayer player;
    player.Boot();
    Engine::CancellationTokenSource cancellation;
    cancellation.Cancel();
    std::atomic<bool> ran{false};
    Task<void> task = Engine::RunOnThreadPool([&] { ran = true; }, cancellation.Token());
    ASSERT_TRUE(StepUntilCompleted(player, task));
    EXPECT_EQ(task.Status(), TaskStatus::Cancelled);
    EXPECT_FALSE(ran);

    Engine::ThreadPool stopped(1, "stopped");
    stopped.Shutdown();
    Task<void> refused = Engine::RunOnThreadPool(stopped, [] {});
    EXPECT_TRUE(refused.IsFaulted());
    EXPECT_NE(refused.Exception(), nullptr);
}

TEST(TaskCompletionSource, TaskStartedOnAPoolThreadSwitchesToTheMainThread) {
    HeadlessPlayer player;
    player.Boot();
    std::mutex mutex;
    std::condition_variable started;
    std::thread::id before;
    std::thread::id after;
    bool done = false;
    auto body = [](std::thread::id* before_, std::thread::id* after_, bool* done_) -> Task<void> {
        *before_ = std::this_thread::get_id();
        co_await Engine::SwitchToMainThread();
        *after_ = std::this_thread::get_id();
        *done_ = true;
    };
    bool posted = false;
    ASSERT_TRUE(Engine::ThreadPool::Shared().Post([&] {
        body(&before, &after, &done).Forget();
        std::lock_guard lock(mutex);
        posted = true;
        started.notify_all();
    }));
    {
        std::unique_lock lock(mutex);
        ASSERT_TRUE(started.wait_for(lock, Bound, [&] { return posted; }));
    }
    player.StepFrames(1);
    EXPECT_TRUE(done);
    EXPECT_NE(before, std::this_thread::get_id());
    EXPECT_EQ(after, std::this_thread::get_id());
}

}  // namespace
