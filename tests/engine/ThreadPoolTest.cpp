#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/log/Log.h"
#include "engine/threads/PoolTimer.h"
#include "engine/threads/ThreadPool.h"
#include "engine/threads/WorkerThread.h"

namespace {

using namespace std::chrono_literals;
using Engine::PoolTimer;
using Engine::ThreadPool;

constexpr auto Bound = 10s;

// Error lines logged from any thread while it lives.
class ErrorLog {
public:
    ErrorLog()
        : listener(Engine::Log::AddListener([this](Engine::LogLevel level, const std::string& line) {
              if (level != Engine::LogLevel::Error) return;
              std::lock_guard lock(mutex);
              lines.push_back(line);
              changed.notify_all();
          })) {}

    bool WaitForLines(std::size_t count) {
        std::unique_lock lock(mutex);
        return changed.wait_for(lock, Bound, [&] { return lines.size() >= count; });
    }
    std::vector<std::string> Lines() {
        std::lock_guard lock(mutex);
        return lines;
    }

private:
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<std::string> lines;
    Engine::CallbackHandle listener;
};

// A count that other threads raise and the test waits on.
class Counter {
public:
    void Add() {
        std::lock_guard lock(mutex);
        ++value;
        changed.notify_all();
    }
    bool WaitFor(int target) {
        std::unique_lock lock(mutex);
        return changed.wait_for(lock, Bound, [&] { return value >= target; });
    }
    int Value() {
        std::lock_guard lock(mutex);
        return value;
    }

private:
    std::mutex mutex;
    std::condition_variable changed;
    int value = 0;
};

TEST(ThreadPool, RunsPostedWorkOnItsWorkers) {
    ThreadPool pool(3, "test");
    EXPECT_EQ(pool.WorkerCount(), 3);
    Counter done;
    std::atomic<bool> offCallerThread{true};
    const auto caller = std::this_thread::get_id();
    for (int i = 0; i < 20; ++i) {
        ASSERT_TRUE(pool.Post([&] {
            if (std::this_thread::get_id() == caller) offCallerThread = false;
            done.Add();
        }));
    }
    EXPECT_TRUE(done.WaitFor(20));
    EXPECT_TRUE(offCallerThread);
}

TEST(ThreadPool, WorkThatThrowsIsLoggedAndTheWorkerGoesOn) {
    ErrorLog errors;
    ThreadPool pool(1, "test");
    Counter done;
    ASSERT_TRUE(pool.Post([] { throw std::runtime_error("pool job broke"); }));
    ASSERT_TRUE(pool.Post([] { throw 7; }));
    ASSERT_TRUE(pool.Post([&] { done.Add(); }));
    EXPECT_TRUE(done.WaitFor(1));
    ASSERT_TRUE(errors.WaitForLines(2));
    const auto lines = errors.Lines();
    EXPECT_NE(lines[0].find("pool job broke"), std::string::npos);
    EXPECT_NE(lines[1].find("unknown exception"), std::string::npos);
}

TEST(ThreadPool, ShutdownRunsWhatIsQueuedThenRefusesWork) {
    ThreadPool pool(1, "test");
    std::mutex gate;
    std::unique_lock closed(gate);
    std::atomic<int> ran{0};
    ASSERT_TRUE(pool.Post([&] {
        std::lock_guard wait(gate);  // holds the only worker until the test lets go
        ++ran;
    }));
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(pool.Post([&] { ++ran; }));
    std::thread stopper([&] { pool.Shutdown(); });
    closed.unlock();
    stopper.join();
    EXPECT_EQ(ran, 6);
    EXPECT_FALSE(pool.Post([] {}));
    pool.Shutdown();  // again: nothing happens
}

TEST(ThreadPool, ShutdownFromItsOwnWorkerIsAMisuse) {
    ErrorLog errors;
    ThreadPool pool(1, "test");
    ASSERT_TRUE(pool.Post([&] { pool.Shutdown(); }));
    ASSERT_TRUE(errors.WaitForLines(1));
    EXPECT_NE(errors.Lines()[0].find("own workers"), std::string::npos);
}

TEST(ThreadPool, WorkerThreadFailureIsLoggedNotFatal) {
    ErrorLog errors;
    std::thread worker = Engine::StartWorkerThread("saver", [] { throw std::runtime_error("disk gone"); });
    worker.join();
    ASSERT_TRUE(errors.WaitForLines(1));
    EXPECT_EQ(errors.Lines()[0], "[Engine] Worker thread \"saver\" failed: disk gone");
}

// Lets some wall-clock time pass, measured in ticks of a timer of its own, so a test can check that
// another timer stayed silent meanwhile.
void LetTicksPass(int count) {
    Counter ticks;
    PoolTimer sentinel([&] { ticks.Add(); }, 1ms, 2ms);
    EXPECT_TRUE(ticks.WaitFor(count));
}

TEST(PoolTimer, TicksAfterItsDueTimeAndThenEveryPeriod) {
    Counter ticks;
    PoolTimer timer([&] { ticks.Add(); }, 1ms, 2ms);
    EXPECT_TRUE(ticks.WaitFor(3));
    timer.Dispose();
    const int afterDispose = ticks.Value();
    LetTicksPass(10);
    EXPECT_EQ(ticks.Value(), afterDispose);
    EXPECT_FALSE(timer.Change(0ms, 1ms));
}

TEST(PoolTimer, ChangeReschedulesAndInfiniteWaits) {
    Counter ticks;
    PoolTimer timer([&] { ticks.Add(); }, PoolTimer::Infinite, 1ms);
    LetTicksPass(5);
    EXPECT_EQ(ticks.Value(), 0);
    EXPECT_TRUE(timer.Change(0ms, PoolTimer::Infinite));  // once, now
    EXPECT_TRUE(ticks.WaitFor(1));
    LetTicksPass(10);
    EXPECT_EQ(ticks.Value(), 1);
    EXPECT_THROW(timer.Change(-5ms, 0ms), std::invalid_argument);
}

TEST(PoolTimer, CallbackThatThrowsIsLoggedAndTheTimerGoesOn) {
    ErrorLog errors;
    Counter ticks;
    PoolTimer timer(
        [&] {
            ticks.Add();
            throw std::runtime_error("tick broke");
        },
        0ms, 1ms);
    EXPECT_TRUE(ticks.WaitFor(2));
    timer.Dispose();
    ASSERT_TRUE(errors.WaitForLines(1));
    EXPECT_NE(errors.Lines()[0].find("tick broke"), std::string::npos);
}

TEST(PoolTimer, DisposeWaitsForARunningCallback) {
    std::mutex mutex;
    std::condition_variable changed;
    bool inside = false;
    std::atomic<bool> finished{false};
    PoolTimer timer(
        [&] {
            {
                std::lock_guard lock(mutex);
                inside = true;
            }
            changed.notify_all();
            std::this_thread::sleep_for(30ms);  // a slow callback: Dispose must outwait it
            finished = true;
        },
        0ms, PoolTimer::Infinite);
    {
        std::unique_lock lock(mutex);
        ASSERT_TRUE(changed.wait_for(lock, Bound, [&] { return inside; }));
    }
    timer.Dispose();
    EXPECT_TRUE(finished);
}

TEST(PoolTimer, DisposeFromItsOwnCallbackDoesNotWait) {
    Counter disposed;
    std::unique_ptr<PoolTimer> timer;
    std::mutex mutex;
    std::unique_lock made(mutex);
    timer = std::make_unique<PoolTimer>(
        [&] {
            std::lock_guard wait(mutex);
            timer->Dispose();
            disposed.Add();
        },
        0ms, 1ms);
    made.unlock();
    EXPECT_TRUE(disposed.WaitFor(1));
    timer.reset();
    EXPECT_EQ(disposed.Value(), 1);
}

}  // namespace
