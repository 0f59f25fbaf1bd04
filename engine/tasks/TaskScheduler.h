#pragma once

#include <array>
#include <cstdint>
#include <exception>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/events/Event.h"
#include "engine/tasks/ContinuationSet.h"
#include "engine/tasks/TaskInbox.h"
#include "engine/tasks/ScheduledWait.h"
#include "engine/events/CallbackHandle.h"

namespace Engine {

class Runtime;

namespace Detail {
class RoutineRegistry;
class TaskCore;
}  // namespace Detail

// Drives the engine's tasks from the frame loop; the runtime owns one. In the continuation phase
// it takes what other threads handed over, resumes the waits that are due, then runs the awaiters
// of every task that ended, including tasks that end during that pass; end-of-frame waits resume
// in the end-of-frame phase. When it ends with its runtime, no wait survives: forgotten tasks are
// destroyed without running again, tasks still held end as Cancelled, and other threads can no
// longer hand anything over. Main thread, except IsMainThread, CurrentLink and ReportUnobserved.
class TaskScheduler {
public:
    explicit TaskScheduler(Runtime& runtime);
    TaskScheduler(const TaskScheduler&) = delete;
    TaskScheduler& operator=(const TaskScheduler&) = delete;
    ~TaskScheduler();

    // The running engine's scheduler; throws std::logic_error when there is none.
    static TaskScheduler& Current();
    // Null off the main thread or without a running engine.
    static TaskScheduler* TryCurrent() noexcept;
    // Any thread: whether the caller is the running engine's main thread.
    static bool IsMainThread() noexcept;
    // Raised on the main thread, after it is logged, with each task fault that nobody observed
    // (forgotten or dropped tasks, routines). A subscriber that throws is logged.
    static Event<std::exception_ptr>& UnobservedException();

    // ---- Used by the task types, not by game code. ----

    // The scheduler for a wait that is about to start: throws std::logic_error off the main
    // thread or without a running engine, and TaskCancelledException while the runtime ends.
    static TaskScheduler& ForWait();
    // Any thread: the door to the current runtime's main thread (null without a runtime).
    static std::shared_ptr<Detail::TaskInbox> CurrentLink();
    // Any thread: logs a fault nobody observed and raises the event on the main thread.
    static void ReportUnobserved(const std::exception_ptr& fault) noexcept;
    // Logs "[Engine] <what> failed: <message>" and raises the unobserved-error event.
    void ReportFault(std::string_view what, const std::exception_ptr& fault) noexcept;

    double ScaledTime() const;
    double UnscaledTime() const;
    int64_t FrameCount() const;

    void AddWait(Detail::ScheduledWait& wait, Detail::WaitPhase phase);
    void RemoveWait(Detail::ScheduledWait& wait, Detail::WaitPhase phase);
    // A task with awaiters has published its outcome; its awaiters run in this or the next pass.
    void ScheduleReady(Detail::TaskCore& core);
    // Awaiters whose task was destroyed before it finished: they resume with a cancellation.
    void AdoptOrphans(Detail::ContinuationSet& continuations);
    // A shared task state that main-thread coroutines await, so they can be retired at the end.
    void Watch(Detail::TaskCore& core);
    Detail::RoutineRegistry& Routines() { return *routines; }

private:
    void RunContinuations();
    void RunEndOfFrame();
    void TakeInbox();
    void CheckWaits(Detail::WaitPhase phase);
    void RunReady();
    void ForgetSettledWatches();
    void RaiseReports();
    void RetireEverything();
    bool RetireOne();

    Runtime& runtime;
    std::shared_ptr<Detail::TaskInbox> link;
    std::vector<Detail::InboxItem> inbox;
    std::array<std::vector<Detail::ScheduledWait*>, 2> waits;
    std::vector<Detail::TaskCore*> ready;
    Detail::ContinuationSet orphans;
    std::vector<Detail::TaskCore*> watched;
    std::vector<Detail::TaskCore*> settledWatches;
    std::vector<std::exception_ptr> reports;
    Event<std::exception_ptr> unobservedException;
    std::unique_ptr<Detail::RoutineRegistry> routines;
    CallbackHandle continuationsHook;
    CallbackHandle endOfFrameHook;
    bool ending = false;
};

}  // namespace Engine
