#include "engine/tasks/TaskCore.h"

#include <stdexcept>

#include "engine/tasks/TaskCancelledException.h"
#include "engine/tasks/TaskScheduler.h"

namespace Engine::Detail {

TaskCore::~TaskCore() {
    // Destroyed before it finished: whoever awaited it resumes with a cancellation.
    OrphanAwaiters();
    if (Status() == TaskStatus::Faulted && !observed.load(std::memory_order_acquire)) {
        TaskScheduler::ReportUnobserved(fault);
    }
}

std::exception_ptr TaskCore::ObserveFault() noexcept {
    if (Status() != TaskStatus::Faulted) return nullptr;
    observed.store(true, std::memory_order_release);
    return fault;
}

void TaskCore::ThrowUnlessSucceeded() {
    switch (Status()) {
        case TaskStatus::Running: throw std::logic_error("Task: the task has not completed");
        case TaskStatus::Succeeded: return;
        case TaskStatus::Cancelled: throw TaskCancelledException();
        case TaskStatus::Faulted:
            observed.store(true, std::memory_order_release);
            std::rethrow_exception(fault);
    }
}

void TaskCore::AddAwaiter(TaskContinuation& awaiter) {
    TaskScheduler::ForWait();
    awaiters.Add(awaiter);
    OnAwaiterAdded();
}

void TaskCore::RecordOutcome(TaskStatus outcome, std::exception_ptr failure) noexcept {
    recorded = outcome;
    fault = std::move(failure);
}

void TaskCore::Publish() noexcept {
    Retain();  // let go of in OnAwaitersDone
    status.store(recorded, std::memory_order_release);
    TaskScheduler* scheduler = awaiters.Empty() ? nullptr : TaskScheduler::TryCurrent();
    if (scheduler == nullptr) {
        OnAwaitersDone();
        return;
    }
    scheduler->ScheduleReady(*this);
}

void TaskCore::PublishHere() noexcept { status.store(recorded, std::memory_order_release); }

void TaskCore::OrphanAwaiters() noexcept {
    if (awaiters.Empty()) return;
    if (TaskScheduler* scheduler = TaskScheduler::TryCurrent()) scheduler->AdoptOrphans(awaiters);
}

}  // namespace Engine::Detail
