#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/log/Log.h"
#include "engine/tasks/CancellationTokenSource.h"
#include "engine/tasks/Delay.h"
#include "engine/tasks/DelayFrames.h"
#include "engine/tasks/EndOfFrame.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/tasks/WaitUntil.h"
#include "engine/time/Time.h"
#include "tests/support/HeadlessPlayer.h"

namespace {

using Engine::CancellationToken;
using Engine::CancellationTokenSource;
using Engine::Task;
using Engine::TaskStatus;
using Stonewake::Testing::HeadlessPlayer;

// Sets a flag when destroyed, so a test can see a coroutine frame go.
struct Witness {
    explicit Witness(bool* destroyed_) : destroyed(destroyed_) {}
    Witness(const Witness&) = delete;
    ~Witness() { *destroyed = true; }
    bool* destroyed;
};

// Notes what happens in which phase of a frame.
struct Journal : Engine::Component {
    std::vector<std::string>* lines = nullptr;
    void LateUpdate() override { lines->push_back("late " + std::to_string(Engine::Time::FrameCount())); }
};

// Collects the faults raised as unobserved.
struct UnobservedFaults {
    UnobservedFaults() {
        Engine::TaskScheduler::UnobservedException().Subscribe(Engine::SubscriberKey::Of(this), [this](std::exception_ptr fault) {
            try {
                std::rethrow_exception(fault);
            } catch (const std::exception& error) {
                messages.push_back(error.what());
            }
        });
    }
    ~UnobservedFaults() {
        if (Engine::Runtime::HasCurrent()) Engine::TaskScheduler::UnobservedException().Unsubscribe(Engine::SubscriberKey::Of(this));
    }
    std::vector<std::string> messages;
};

Task<int> Immediately(int value) { co_return value; }

Task<int> ThrowsAtOnce() {
    throw std::runtime_error("broken");
    co_return 0;
}

Task<int> CancelsItself() {
    throw Engine::TaskCancelledException();
    co_return 0;
}

Task<int> WaitsOnCancelledToken() {
    CancellationTokenSource source;
    source.Cancel();
    co_await Engine::NextFrame(source.Token());
    co_return 1;
}

Task<void> NotesFrameAfter(Engine::Detail::FrameWait wait, int64_t* frame) {
    co_await wait;
    *frame = Engine::Time::FrameCount();
}

Task<void> NotesAfter(std::function<Task<void>()> waiting, std::vector<std::string>* lines, std::string line) {
    co_await waiting();
    lines->push_back(line + " " + std::to_string(Engine::Time::FrameCount()));
}

Task<void> ScaledDelay(double seconds) { co_await Engine::Delay(seconds); }
Task<void> UnscaledDelay(double seconds) { co_await Engine::DelayUnscaled(seconds); }

TEST(Task, OutcomesOfATaskThatEndsWithoutWaiting) {
    HeadlessPlayer player;
    player.Boot();
    struct Case {
        const char* name;
        Task<int> (*body)();
        TaskStatus status;
    };
    const Case cases[] = {
        {"returns", [] { return Immediately(7); }, TaskStatus::Succeeded},
        {"throws", ThrowsAtOnce, TaskStatus::Faulted},
        {"throws a cancellation", CancelsItself, TaskStatus::Cancelled},
        {"waits on a cancelled token", WaitsOnCancelledToken, TaskStatus::Cancelled},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Task<int> task = c.body();
        // Eager: complete as soon as the call returns.
        ASSERT_EQ(task.Status(), c.status);
        switch (c.status) {
            case TaskStatus::Succeeded:
                EXPECT_EQ(task.Result(), 7);
                EXPECT_EQ(task.Exception(), nullptr);
                break;
            case TaskStatus::Faulted:
                EXPECT_THROW(task.Result(), std::runtime_error);
                EXPECT_NE(task.Exception(), nullptr);
                break;
            default:
                EXPECT_THROW(task.Result(), Engine::TaskCancelledException);
                EXPECT_EQ(task.Exception(), nullptr);
                break;
        }
    }
}

TEST(Task, ResultOfARunningOrEmptyTaskIsAMisuse) {
    HeadlessPlayer player;
    player.Boot();
    Task<void> waiting = ScaledDelay(1.0);
    EXPECT_THROW(waiting.Result(), std::logic_error);
    Task<void> empty;
    EXPECT_FALSE(empty.IsValid());
    EXPECT_THROW((void)empty.Status(), std::logic_error);
}

TEST(Task, FrameWaitsCompleteOnTheFrameTheyCountTo) {
    HeadlessPlayer player;
    player.Boot();
    int64_t nextFrame = -1;
    int64_t thirdFrame = -1;
    Task<void> next = NotesFrameAfter(Engine::NextFrame(), &nextFrame);
    Task<void> third = NotesFrameAfter(Engine::DelayFrames(3), &thirdFrame);
    Task<void> none = NotesFrameAfter(Engine::DelayFrames(0), &thirdFrame);
    EXPECT_TRUE(none.IsCompleted());

    for (int64_t frame = 1; frame <= 3; ++frame) {
        player.StepFrames(1);
        EXPECT_EQ(next.IsCompleted(), frame >= 1) << frame;
        EXPECT_EQ(third.IsCompleted(), frame >= 3) << frame;
    }
    EXPECT_EQ(nextFrame, 1);
    EXPECT_EQ(thirdFrame, 3);
}

TEST(Task, NextFrameAwaitedInAnUpdateCompletesInTheFollowingFrame) {
    HeadlessPlayer player;
    player.Boot();
    struct Starter : Engine::Component {
        Task<void> started;
        int64_t resumedIn = -1;
        void Update() override {
            if (Engine::Time::FrameCount() == 2) started = NotesFrameAfter(Engine::NextFrame(), &resumedIn);
        }
    };
    Starter& starter = Engine::Object::Create("starter").AddComponent<Starter>();
    player.StepFrames(2);
    ASSERT_TRUE(starter.started.IsValid());
    EXPECT_FALSE(starter.started.IsCompleted());  // not in the continuation phase of its own frame
    player.StepFrames(1);
    EXPECT_TRUE(starter.started.IsCompletedSuccessfully());
    EXPECT_EQ(starter.resumedIn, 3);
}

TEST(Task, ContinuationsRunBeforeLateUpdateAndEndOfFrameAfterIt) {
    HeadlessPlayer player;
    player.Boot();
    std::vector<std::string> lines;
    Engine::Object::Create("journal").AddComponent<Journal>().lines = &lines;
    Task<void> next = NotesAfter([]() -> Task<void> { co_await Engine::NextFrame(); }, &lines, "next");
    Task<void> end = NotesAfter([]() -> Task<void> { co_await Engine::EndOfFrame(); }, &lines, "end");

    player.StepFrames(1);
    EXPECT_EQ(lines, (std::vector<std::string>{"next 1", "late 1", "end 1"}));
}

TEST(Task, DelayRunsInScaledTimeAndNeverEndsWhileTheScaleIsZero) {
    HeadlessPlayer player;
    player.Boot();
    Engine::Time::SetTimeScale(0.0f);
    Task<void> scaled = ScaledDelay(0.5);
    Task<void> unscaled = UnscaledDelay(0.5);
    Task<void> zero = ScaledDelay(0.0);
    EXPECT_TRUE(zero.IsCompletedSuccessfully());

    player.StepFrames(120);
    EXPECT_FALSE(scaled.IsCompleted());
    EXPECT_TRUE(unscaled.IsCompletedSuccessfully());

    Engine::Time::SetTimeScale(1.0f);
    player.StepFrames(29);
    EXPECT_FALSE(scaled.IsCompleted());
    player.StepFrames(1);  // 30 frames of 1/60 s
    EXPECT_TRUE(scaled.IsCompletedSuccessfully());
}

TEST(Task, WaitUntilChecksOncePerFrame) {
    HeadlessPlayer player;
    player.Boot();
    int checks = 0;
    bool open = false;
    auto body = [](int* checks_, bool* open_) -> Task<void> {
        co_await Engine::WaitUntil([=] {
            ++*checks_;
            return *open_;
        });
    };
    Task<void> waiting = body(&checks, &open);
    EXPECT_EQ(checks, 1);  // checked once when the wait starts
    player.StepFrames(3);
    EXPECT_EQ(checks, 4);
    open = true;
    player.StepFrames(1);
    EXPECT_TRUE(waiting.IsCompletedSuccessfully());
    player.StepFrames(2);
    EXPECT_EQ(checks, 5);
}

TEST(Task, CancellingATokenEndsTheTasksWaitingWithIt) {
    HeadlessPlayer player;
    player.Boot();
    CancellationTokenSource source;
    bool caught = false;
    auto delayed = [](CancellationToken token) -> Task<void> { co_await Engine::Delay(10.0, token); };
    auto catching = [](CancellationToken token, bool* caught_) -> Task<void> {
        try {
            co_await Engine::WaitUntil([] { return false; }, token);
        } catch (const Engine::TaskCancelledException&) {
            *caught_ = true;
        }
    };
    Task<void> cancelled = delayed(source.Token());
    Task<void> handled = catching(source.Token(), &caught);
    player.StepFrames(2);
    source.Cancel();
    EXPECT_FALSE(cancelled.IsCompleted());  // noticed in the next continuation phase
    player.StepFrames(1);
    EXPECT_EQ(cancelled.Status(), TaskStatus::Cancelled);
    EXPECT_TRUE(caught);
    EXPECT_TRUE(handled.IsCompletedSuccessfully());
}

TEST(Task, AwaiterResumesInTheSameFramesContinuationPhase) {
    HeadlessPlayer player;
    player.Boot();
    std::vector<std::string> lines;
    Engine::Object::Create("journal").AddComponent<Journal>().lines = &lines;
    Engine::TaskCompletionSource<int> source;
    auto child = [](Task<int> inner) -> Task<int> { co_return co_await std::move(inner) * 2; };
    auto parent = [](Task<int> inner, std::vector<std::string>* lines_) -> Task<int> {
        const int value = co_await inner;
        lines_->push_back("parent " + std::to_string(Engine::Time::FrameCount()));
        co_return value + 1;
    };
    Task<int> result = parent(child(source.GetTask()), &lines);
    player.StepFrames(1);
    source.SetResult(20);  // between frames, as from an update
    EXPECT_FALSE(result.IsCompleted());
    player.StepFrames(1);
    EXPECT_EQ(result.Result(), 41);
    EXPECT_EQ(lines, (std::vector<std::string>{"late 1", "parent 2", "late 2"}));

    // Awaiting a task that has already ended goes on at once.
    Task<int> done = parent(Immediately(1), &lines);
    EXPECT_EQ(done.Result(), 2);
}

TEST(Task, AwaitingAFaultedTaskRethrowsItsFaultAsObserved) {
    HeadlessPlayer player;
    player.Boot();
    UnobservedFaults unobserved;
    auto failing = []() -> Task<void> {
        co_await Engine::NextFrame();
        throw std::runtime_error("child failed");
    };
    auto parent = [](Task<void> child) -> Task<std::string> {
        try {
            co_await child;
        } catch (const std::runtime_error& error) {
            co_return error.what();
        }
        co_return "";
    };
    Task<std::string> result = parent(failing());
    player.StepFrames(2);
    EXPECT_EQ(result.Result(), "child failed");
    EXPECT_TRUE(unobserved.messages.empty());
}

TEST(Task, DroppingAWaitingTaskDestroysItAtOnceAndItsAwaiterIsCancelled) {
    HeadlessPlayer player;
    player.Boot();
    bool destroyed = false;
    bool resumed = false;
    auto body = [](bool* destroyed_, bool* resumed_) -> Task<void> {
        Witness witness(destroyed_);
        co_await Engine::Delay(0.1);
        *resumed_ = true;
    };
    auto awaiting = [](Task<void>* inner) -> Task<void> { co_await *inner; };
    auto task = std::make_unique<Task<void>>(body(&destroyed, &resumed));
    Task<void> awaiter = awaiting(task.get());

    task.reset();
    EXPECT_TRUE(destroyed);
    player.StepFrames(30);
    EXPECT_FALSE(resumed);
    EXPECT_EQ(awaiter.Status(), TaskStatus::Cancelled);
}

TEST(Task, DroppingAParentStopsTheTaskItAwaits) {
    HeadlessPlayer player;
    player.Boot();
    bool childDestroyed = false;
    auto child = [](bool* destroyed) -> Task<void> {
        Witness witness(destroyed);
        co_await Engine::NextFrame();
    };
    auto parent = [](Task<void> inner) -> Task<void> { co_await std::move(inner); };
    {
        Task<void> dropped = parent(child(&childDestroyed));
        EXPECT_FALSE(childDestroyed);
    }
    EXPECT_TRUE(childDestroyed);
}

TEST(Task, ForgottenTaskRunsOnAndAFaultNobodyObservedIsLoggedAndRaised) {
    HeadlessPlayer player;
    player.Boot();
    UnobservedFaults unobserved;
    std::vector<std::string> errors;
    Engine::CallbackHandle listener = Engine::Log::AddListener([&](Engine::LogLevel level, const std::string& line) {
        if (level == Engine::LogLevel::Error) errors.push_back(line);
    });
    bool ran = false;
    auto body = [](bool* ran_) -> Task<void> {
        co_await Engine::NextFrame();
        *ran_ = true;
        throw std::runtime_error("lost work");
    };
    body(&ran).Forget();
    player.StepFrames(1);
    listener.Reset();

    EXPECT_TRUE(ran);
    EXPECT_EQ(unobserved.messages, (std::vector<std::string>{"lost work"}));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors.front().find("lost work"), std::string::npos);
}

TEST(Task, DroppingAFaultedTaskReportsItOnlyWhenTheFaultWasNeverRead) {
    HeadlessPlayer player;
    player.Boot();
    UnobservedFaults unobserved;
    {
        Task<int> read = ThrowsAtOnce();
        EXPECT_NE(read.Exception(), nullptr);
        Task<int> unread = ThrowsAtOnce();
    }
    player.StepFrames(1);
    EXPECT_EQ(unobserved.messages, (std::vector<std::string>{"broken"}));
}

TEST(Task, ATaskThatDropsItsOwnHandleStopsAtItsNextWait) {
    HeadlessPlayer player;
    player.Boot();
    Task<void> holder;
    bool pastSecondWait = false;
    auto body = [](Task<void>* holder_, bool* past_) -> Task<void> {
        co_await Engine::NextFrame();
        *holder_ = Task<void>();  // drops the handle of this very task
        co_await Engine::NextFrame();
        *past_ = true;
    };
    holder = body(&holder, &pastSecondWait);
    player.StepFrames(3);
    EXPECT_FALSE(holder.IsValid());
    EXPECT_FALSE(pastSecondWait);
}

TEST(Task, WaitsDoNotSurviveTheirRuntime) {
    bool forgottenDestroyed = false;
    bool forgottenResumed = false;
    bool awaitingSourceDestroyed = false;
    Task<void> held;
    // Made before the runtime and outliving it: only the runtime's end can release its awaiter.
    Engine::TaskCompletionSource<int> neverSet;
    {
        HeadlessPlayer player;
        player.Boot();
        auto body = [](bool* destroyed, bool* resumed) -> Task<void> {
            Witness witness(destroyed);
            co_await Engine::Delay(100.0);
            *resumed = true;
        };
        body(&forgottenDestroyed, &forgottenResumed).Forget();
        held = ScaledDelay(100.0);
        auto awaitsSource = [](Task<int> task, bool* destroyed) -> Task<void> {
            Witness witness(destroyed);
            co_await task;
        };
        awaitsSource(neverSet.GetTask(), &awaitingSourceDestroyed).Forget();
        player.StepFrames(1);
    }
    EXPECT_TRUE(forgottenDestroyed);
    EXPECT_FALSE(forgottenResumed);
    EXPECT_TRUE(awaitingSourceDestroyed);
    EXPECT_EQ(held.Status(), TaskStatus::Cancelled);
    EXPECT_TRUE(neverSet.TrySetResult(1));  // completing it later reaches nobody and is harmless
}

TEST(Task, WaitingNeedsARunningEngine) {
    auto body = []() -> Task<void> { co_await Engine::NextFrame(); };
    Task<void> task = body();
    ASSERT_TRUE(task.IsFaulted());
    EXPECT_THROW(task.Result(), std::logic_error);
    EXPECT_EQ(Immediately(3).Result(), 3);
}

}  // namespace
