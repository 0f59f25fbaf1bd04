/*
 * Checks how work gets from any thread to the main thread, and how the engine's callbacks are
 * passed on to subscribers. Actions posted by workers wait in a queue that is drained when a frame
 * is stepped, so the tests control exactly when they run. A worker that waits for its action needs
 * the main thread to keep stepping frames, which is why StepUntil() comes before join() in those
 * tests. The lifetime tests build their own runtime to look at calls made before it boots, during
 * its shutdown and after it. The event tests share the dispatcher fixture.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Object.h"
#include "engine/tasks/Task.h"
#include "foundation/singletons/PersistentSingletonsParentObject.h"
#include "foundation/threading/ActionExtensions.h"
#include "foundation/threading/ApplicationEvents.h"
#include "foundation/threading/ThreadDispatcher.h"
#include "foundation/threading/ThreadDispatcherRuntime.h"
#include "foundation/threading/UpdateLoopEvents.h"
#include "tests/foundation/FoundationTestSupport.h"

namespace {

using Velmora::Core::ActionExtensions;
using Velmora::Core::ApplicationEvents;
using Velmora::Core::ThreadDispatcher;
using Velmora::Core::ThreadDispatcherError;
using Velmora::Core::ThreadDispatcherRuntime;
using Velmora::Core::UpdateLoopEvents;
using Velmora::Core::Testing::FoundationPlayer;
using Velmora::Core::Testing::LogCapture;

class ThreadDispatcherTest : public ::testing::Test {
protected:
    // Built on the test's own thread, which thereby becomes the main thread for the dispatcher.
    FoundationPlayer player;
    // Needs no lock, because the actions that append to it run on the main thread, whichever
    // thread posted them.
    std::vector<std::string> ran;
};

struct InvokeCase {
    const char* name;
    bool fromWorker;
    bool runImmediately;
    // True in just one combination: called on the main thread with runImmediately set. A worker's
    // action is queued even when it asks for immediate running.
    bool runsInsideTheCall;
};

TEST_F(ThreadDispatcherTest, InvokeRunsAtOnceOnlyOnTheMainThreadWhenAskedTo) {
    const std::vector<InvokeCase> cases = {
        {"main thread, immediately", false, true, true},
        {"main thread, queued", false, false, false},
        {"worker, immediately", true, true, false},
        {"worker, queued", true, false, false},
    };
    for (const InvokeCase& invoke : cases) {
        SCOPED_TRACE(invoke.name);
        std::atomic<bool> done{false};
        std::optional<std::thread::id> ranOn;
        // The action refers to locals of this loop pass, which is sound because the frame below
        // runs it before the pass ends.
        auto call = [&] { ThreadDispatcher::Invoke([&] { ranOn = std::this_thread::get_id(); done = true; }, invoke.runImmediately); };
        if (invoke.fromWorker) {
            // Joined before the check, so the call has surely returned and an unset done means
            // that the action was queued.
            std::thread(call).join();
        } else {
            call();
        }
        EXPECT_EQ(done.load(), invoke.runsInsideTheCall);
        player.StepFrames(1);
        EXPECT_TRUE(done.load()) << "a queued action runs in the next frame's drain";
        EXPECT_EQ(ranOn, std::this_thread::get_id());
    }
}

TEST_F(ThreadDispatcherTest, TheDrainRunsActionsInQueueOrderIncludingThoseTheyQueue) {
    ThreadDispatcher::Invoke([&] { ran.push_back("A"); }, false);
    ThreadDispatcher::Invoke(
        [&] {
            ran.push_back("B");
            ThreadDispatcher::Invoke([&] { ran.push_back("B's follow-up"); }, false);
        },
        false);
    // Uses the default arguments. From a worker that still queues, and the join fixes C's place
    // behind B.
    std::thread([&] { ThreadDispatcher::Invoke([&] { ran.push_back("C"); }); }).join();
    EXPECT_TRUE(ran.empty());
    // One frame is enough for all four. The follow-up is queued while B runs, so it lands behind
    // C, and the same drain still reaches it.
    player.StepFrames(1);
    EXPECT_EQ(ran, (std::vector<std::string>{"A", "B", "C", "B's follow-up"}));
}

TEST_F(ThreadDispatcherTest, AFailingActionEndsTheFramesDrainAndTheRestRunNextFrame) {
    LogCapture log;
    ThreadDispatcher::Invoke([&] { ran.push_back("first"); }, false);
    ThreadDispatcher::Invoke([] { throw std::runtime_error("second failed"); }, false);
    ThreadDispatcher::Invoke([&] { ran.push_back("third"); }, false);
    // The throw stops this drain after "first". The failed action has left the queue and is not
    // tried again, so the next frame goes on with "third".
    player.StepFrames(1);
    EXPECT_EQ(ran, std::vector<std::string>{"first"});
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "second failed")) << "the engine reports the failure";
    player.StepFrames(1);
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "third"}));
}

TEST_F(ThreadDispatcherTest, InvokeAndWaitFromAWorkerReturnsWhatTheActionDidOnTheMainThread) {
    struct WaitCase {
        const char* name;
        std::function<void()> action;
        std::string expectedError;
    };
    std::atomic<int> sum{0};
    std::thread::id ranOn;
    const std::vector<WaitCase> cases = {
        {"succeeds", [&] { ranOn = std::this_thread::get_id(); sum += 5; }, ""},
        {"fails", [&] { ranOn = std::this_thread::get_id(); throw std::runtime_error("no room"); }, "no room"},
    };
    for (const WaitCase& wait : cases) {
        SCOPED_TRACE(wait.name);
        LogCapture log;
        // Tells the main thread that the worker is past its blocking call. It is set after the
        // catch, so a failing action ends the wait as well.
        std::atomic<bool> returned{false};
        std::string caught = "";
        std::thread worker([&] {
            try {
                ThreadDispatcher::InvokeAndWait(wait.action);
            } catch (const std::runtime_error& error) {
                caught = error.what();
            }
            returned = true;
        });
        // The worker blocks until its action has run here on the main thread, so joining it
        // without stepping frames would never return.
        ASSERT_TRUE(player.StepUntil([&] { return returned.load(); }));
        worker.join();
        EXPECT_EQ(caught, wait.expectedError);
        EXPECT_EQ(ranOn, std::this_thread::get_id());
        if (!wait.expectedError.empty()) {
            // One failure is seen twice: the waiting worker catches it, and it also leaves the
            // drain and is logged as an error.
            EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, wait.expectedError)) << "the failure also ends the main thread's drain";
        }
    }
    // Only the succeeding case adds to the sum, so 5 shows that its action ran exactly once.
    EXPECT_EQ(sum.load(), 5);
}

TEST_F(ThreadDispatcherTest, InvokeAsyncCompletesItsTaskWithTheActionsOutcome) {
    struct AsyncCase {
        const char* name;
        bool fromWorker;
        bool fails;
    };
    const std::vector<AsyncCase> cases = {
        {"main thread, succeeds", false, false},
        {"worker, succeeds", true, false},
        {"worker, fails", true, true},
    };
    for (const AsyncCase& async : cases) {
        SCOPED_TRACE(async.name);
        std::atomic<bool> actionRan{false};
        auto action = [&] {
            actionRan = true;
            if (async.fails) throw std::runtime_error("no connection");
        };
        Engine::Task<void> task;
        if (async.fromWorker) {
            // The worker assigns task, and the join makes it ready to read on this thread.
            std::thread([&] { task = ThreadDispatcher::InvokeAsync(action); }).join();
            // The worker only queued the action. The task cannot be complete until a frame drains
            // the queue.
            EXPECT_FALSE(task.IsCompleted());
            player.StepFrames(1);
        } else {
            // On the main thread the action runs inside the call, so no frame is needed before the
            // checks.
            task = ThreadDispatcher::InvokeAsync(action);
        }
        EXPECT_TRUE(actionRan.load());
        ASSERT_TRUE(task.IsCompleted());
        if (async.fails) {
            ASSERT_TRUE(task.IsFaulted()) << "a failure is never reported as success";
            EXPECT_THROW(task.Result(), std::runtime_error);
        } else {
            EXPECT_TRUE(task.IsCompletedSuccessfully());
        }
    }
    // The exception leaves the call itself here, so no task comes back. Code that may run on
    // either thread has to handle both a throw and a faulted task.
    EXPECT_THROW((void)ThreadDispatcher::InvokeAsync([] { throw std::logic_error("at once"); }), std::logic_error)
        << "on the main thread the failure reaches the caller";
}

TEST_F(ThreadDispatcherTest, InvokeAndWaitOnTheMainThreadRunsAtOnceAndPassesFailuresOn) {
    // No frame is stepped in this test. Waiting for the queue on the thread that drains it would
    // never end, so the action has to run inside the call.
    ThreadDispatcher::InvokeAndWait([&] { ran.push_back("now"); });
    EXPECT_EQ(ran, std::vector<std::string>{"now"});
    EXPECT_THROW(ThreadDispatcher::InvokeAndWait([] { throw std::logic_error("bad"); }), std::logic_error);
    // Invoke() with its default arguments also runs at once on the main thread, so its failure
    // reaches the caller in the same way.
    EXPECT_THROW(ThreadDispatcher::Invoke([] { throw std::logic_error("bad"); }), std::logic_error);
}

TEST_F(ThreadDispatcherTest, TheMainThreadIsTheOneThatBooted) {
    EXPECT_TRUE(ThreadDispatcher::IsMainThreadKnown());
    EXPECT_TRUE(ThreadDispatcher::IsMainThread());
    // Starts as true so that the false expected below can only come from the worker's answer.
    bool workerIsMain = true;
    std::thread([&] { workerIsMain = ThreadDispatcher::IsMainThread(); }).join();
    EXPECT_FALSE(workerIsMain);
    EXPECT_EQ(ThreadDispatcherRuntime::MainThread(), std::this_thread::get_id());

    Engine::Object& root = Velmora::Core::PersistentSingletonsParentObject::RootObject();
    EXPECT_EQ(root.Name(), "PersistentSingletons");
    EXPECT_NE(root.GetComponent<ThreadDispatcherRuntime>(), nullptr);
    EXPECT_EQ(ThreadDispatcherRuntime::Instance(), root.GetComponent<ThreadDispatcherRuntime>());

    ThreadDispatcher::Initialize();  // again: changes nothing
    player.StepFrames(1);
    // A second runtime component would show that the repeated Initialize() had installed the
    // dispatcher again.
    EXPECT_EQ(root.GetComponents<ThreadDispatcherRuntime>().size(), 1u);
    // Queued on purpose, to show that the repeated call left the drain working.
    ThreadDispatcher::Invoke([&] { ran.push_back("still drained"); }, false);
    player.StepFrames(1);
    EXPECT_EQ(ran, std::vector<std::string>{"still drained"});
}

TEST_F(ThreadDispatcherTest, ActionExtensionsCaptureTheirValuesWhenPosted) {
    std::thread([&] {
        std::string text = "seven";
        ActionExtensions::InvokeOnMainThread([&](const std::string& value) { ran.push_back(value); }, text);
        ActionExtensions::InvokeOnMainThread([&](int a, int b) { ran.push_back(std::to_string(a + b)); }, 3, 4);
        // Changed after posting and before the drain. By then the worker's local is gone too, so
        // "seven" can come only from a copy taken when the action was posted.
        text = "changed";
    }).join();
    // Runs at once on the main thread and so comes before the two queued actions, although it was
    // posted last.
    ActionExtensions::InvokeOnMainThread([&] { ran.push_back("inline"); });
    EXPECT_EQ(ran, std::vector<std::string>{"inline"});
    player.StepFrames(1);
    EXPECT_EQ(ran, (std::vector<std::string>{"inline", "seven", "7"}));
}

TEST(ThreadDispatcherLifetimeTest, EveryMemberThrowsADefinedErrorBeforeInitialisation) {
    // A bare player without the dispatcher's setup, unlike FoundationPlayer.
    Stonewake::Testing::HeadlessPlayer notBooted;
    const std::vector<std::pair<const char*, std::function<void()>>> members = {
        {"IsMainThread", [] { (void)ThreadDispatcher::IsMainThread(); }},
        {"Invoke", [] { ThreadDispatcher::Invoke([] {}); }},
        {"InvokeAndWait", [] { ThreadDispatcher::InvokeAndWait([] {}); }},
    };
    for (const auto& [name, call] : members) {
        SCOPED_TRACE(name);
        try {
            call();
            ADD_FAILURE() << "no error";
        } catch (const ThreadDispatcherError& error) {
            EXPECT_EQ(std::string(error.what()), ThreadDispatcherError::NotInitialized);
        }
    }
    // Not in the table above because it answers false here instead of throwing. Code can use it to
    // ask before calling the others.
    EXPECT_FALSE(ThreadDispatcher::IsMainThreadKnown());
}

TEST(ThreadDispatcherLifetimeTest, ShuttingDownReleasesAWaitingWorkerAndUninstallsTheDispatcher) {
    std::atomic<bool> actionRan{false};
    std::string caught;
    std::thread worker;
    {
        FoundationPlayer player;
        // The thread object lives outside the block so that the worker can outlast the player and
        // be joined afterwards.
        worker = std::thread([&] {
            try {
                ThreadDispatcher::InvokeAndWait([&] { actionRan = true; });
            } catch (const ThreadDispatcherError& error) {
                caught = error.what();
            }
        });
        // No frame runs: the runtime goes away with the action still queued (or not yet queued).
    }
    // Returns only if the shutdown released the worker. It also has to come before the reads of
    // caught, which the worker writes.
    worker.join();
    EXPECT_FALSE(actionRan.load());
    // Two messages are accepted because nothing fixes whether the worker makes its call before or
    // after the shutdown.
    EXPECT_TRUE(caught == ThreadDispatcherError::Stopped || caught == ThreadDispatcherError::NotInitialized) << caught;
    // The dispatcher is uninstalled by now, so even an immediate call on the former main thread is
    // refused.
    EXPECT_THROW(ThreadDispatcher::Invoke([] {}), ThreadDispatcherError);
}

// ApplicationEvents and UpdateLoopEvents relay the engine's callbacks.

class ApplicationEventsTest : public ThreadDispatcherTest {
protected:
    // Dereferences the instance without a check, so use it only while the runtime has not quit.
    // After a quit Instance() returns null.
    ApplicationEvents& Events() { return *ApplicationEvents::Instance(); }
};

TEST_F(ApplicationEventsTest, PauseIsRaisedOnlyWhenItChangesAndFocusEveryTime) {
    struct PauseCase {
        const char* name;
        std::vector<bool> callbacks;
        std::vector<bool> raised;
    };
    const std::vector<PauseCase> cases = {
        {"the first callback always raises", {false}, {false}},
        {"repeats raise once", {true, true, false, false, true}, {true, false, true}},
    };
    for (const PauseCase& pause : cases) {
        SCOPED_TRACE(pause.name);
        // A fresh component for each case, so that its first callback finds no earlier state.
        ApplicationEvents* events = ApplicationEvents::Instance();
        ASSERT_NE(events, nullptr);
        std::vector<bool> raised;
        // The key is made from the address of raised and names the subscriber, so the same key
        // removes the subscription later.
        const auto key = Engine::SubscriberKey::Of(&raised);
        events->Paused.Subscribe(key, [&](bool paused) { raised.push_back(paused); });
        for (bool paused : pause.callbacks) player.Runtime().SetPaused(paused);
        // Removed before raised goes out of scope, since the callback holds a reference to it.
        events->Paused.Unsubscribe(key);
        EXPECT_EQ(raised, pause.raised);
        // Destroying the object and stepping a frame makes the next pass start with a new
        // component that has no remembered pause state.
        Engine::Object::Destroy(&events->GetObject());
        player.StepFrames(1);
    }

    std::vector<bool> focus;
    Events().Focused.Subscribe(Engine::SubscriberKey::Of(&focus), [&](bool hasFocus) { focus.push_back(hasFocus); });
    // The repeated false arrives twice. Focus changes are passed on as they come, without the
    // comparison that pause gets.
    for (bool hasFocus : {false, false, true}) player.Runtime().SetFocus(hasFocus);
    EXPECT_EQ(focus, (std::vector<bool>{false, false, true}));
}

TEST_F(ApplicationEventsTest, UpdatedIsRaisedEveryFrameAndMayBeSubscribedFromAnyThread) {
    std::atomic<int> updates{0};
    std::atomic<int> lateUpdates{0};
    ApplicationEvents& events = Events();
    // Joined at once, so the subscription is in place before the first frame.
    std::thread([&] {
        events.Updated.Subscribe(Engine::SubscriberKey::Of(&updates), [&] {
            // A callback may wait for a thread that subscribes: no lock is held while it runs.
            if (++updates == 1) {
                // The inner join blocks the callback until the other thread has subscribed. If the
                // raise held a lock that Subscribe() needs, both threads would wait for each
                // other.
                std::thread([&] { events.Updated.Subscribe(Engine::SubscriberKey::Of(&lateUpdates), [&] { ++lateUpdates; }); }).join();
            }
        });
    }).join();
    player.StepFrames(3);
    EXPECT_EQ(updates.load(), 3);
    // The late subscriber is added during frame 1 and hears frames 2 and 3, which gives 2 against
    // the 3 of the first subscriber.
    EXPECT_EQ(lateUpdates.load(), 2) << "a subscriber added during a raise hears the next one";
}

TEST_F(ApplicationEventsTest, QuittingIsRaisedOnceAndTheTypeIsGoneAfterwards) {
    ApplicationEvents& events = Events();
    int quitting = 0;
    events.Quitting.Subscribe(Engine::SubscriberKey::Of(&quitting), [&] { ++quitting; });
    EXPECT_FALSE(ApplicationEvents::IsQuitting());
    player.Runtime().Quit();
    // The second quit must not raise the event again, so the count below stays at 1.
    player.Runtime().Quit();
    EXPECT_EQ(quitting, 1);
    EXPECT_TRUE(ApplicationEvents::IsQuitting());
    LogCapture log;
    // After the quit the lookup gives null and logs a warning with the type's name instead of
    // making a new object.
    EXPECT_EQ(ApplicationEvents::Instance(), nullptr);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "Velmora.Core.ApplicationEvents"));
}

TEST(ApplicationEventsLifetimeTest, ANewRuntimeStartsWithoutTheLastOnesQuit) {
    {
        FoundationPlayer player;
        ASSERT_NE(ApplicationEvents::Instance(), nullptr);
        // The block ends this runtime after its quit, so the next one starts in the same process
        // with whatever static state is left.
        player.Runtime().Quit();
        EXPECT_TRUE(ApplicationEvents::IsQuitting());
    }
    FoundationPlayer player;
    // IsQuitting() is static, so the answer from the runtime above would carry over unless it is
    // reset for the new one.
    EXPECT_FALSE(ApplicationEvents::IsQuitting());
    EXPECT_NE(ApplicationEvents::Instance(), nullptr);
}

// Lets a test run code in the middle of the update loop through onUpdate. The count goes up first,
// so the hook sees the number of the current call, starting at 1.
struct CountingListener : Velmora::Core::IOnUpdate {
    void OnUpdate() override {
        ++calls;
        if (onUpdate) onUpdate();
    }
    int calls = 0;
    std::function<void()> onUpdate;
};

// A listener that the engine owns and destroys with its object, unlike CountingListener, which
// lives on the test's stack.
struct ListenerComponent : Engine::Component, Velmora::Core::IOnUpdate {
    void OnUpdate() override { ++calls; }
    int calls = 0;
};

TEST_F(ApplicationEventsTest, UpdateLoopListenersAreCalledOncePerFrameInListOrder) {
    UpdateLoopEvents& loop = *UpdateLoopEvents::Instance();
    CountingListener first;
    CountingListener added;
    CountingListener skipped;
    // Changes the list while the loop is walking it. In frame 1 it appends a listener and in frame
    // 2 it removes itself.
    first.onUpdate = [&] {
        if (first.calls == 1) loop.SubscribeToUpdateLoop(&added);  // runs this same frame
        if (first.calls == 2) loop.UnsubscribeToUpdateLoop(&first);  // the next one is skipped this frame
    };
    // Order matters below: first, skipped, component, and then added, which joins at the end
    // during frame 1 and is still reached in that frame.
    loop.SubscribeToUpdateLoop(&first);
    loop.SubscribeToUpdateLoop(&skipped);
    Engine::Object& object = Engine::Object::Create("Listener");
    ListenerComponent& component = object.AddComponent<ListenerComponent>();
    loop.SubscribeToUpdateLoop(&component);

    player.StepFrames(1);
    EXPECT_EQ(first.calls, 1);
    EXPECT_EQ(skipped.calls, 1);
    EXPECT_EQ(added.calls, 1);
    EXPECT_EQ(component.calls, 1);

    // When first removes itself, skipped moves into its place and the loop goes on to the position
    // after it. The listeners further back, such as added, are still called.
    player.StepFrames(1);
    EXPECT_EQ(first.calls, 2);
    EXPECT_EQ(skipped.calls, 1) << "removing the one before it skipped it in that frame";
    EXPECT_EQ(added.calls, 2);

    // Destroyed without unsubscribing first. The loop has to get past the dead component and still
    // call the others, so skipped rises from 1 to 3 over two frames.
    Engine::Object::Destroy(&object);
    player.StepFrames(2);
    EXPECT_EQ(skipped.calls, 3);
    // A null listener is refused when it subscribes, so it does not reach the loop.
    EXPECT_THROW(loop.SubscribeToUpdateLoop(nullptr), std::invalid_argument);
}

}  // namespace
