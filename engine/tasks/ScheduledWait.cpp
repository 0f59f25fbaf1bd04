#include "engine/tasks/ScheduledWait.h"

#include "engine/tasks/CoroutineCore.h"
#include "engine/tasks/TaskCancelledException.h"
#include "engine/tasks/TaskScheduler.h"

namespace Engine::Detail {

ScheduledWait::~ScheduledWait() {
    if (scheduler != nullptr) scheduler->RemoveWait(*this, phase);
}

bool ScheduledWait::IsReady() {
    if (token.IsCancellationRequested()) {
        cancelled = true;
        return true;
    }
    return ReadyAtOnce();
}

bool ScheduledWait::Suspend(CoroutineCore& waiter_) {
    TaskScheduler& owner = TaskScheduler::ForWait();
    Begin(owner);
    waiter = &waiter_;
    scheduler = &owner;
    owner.AddWait(*this, phase);
    return true;
}

void ScheduledWait::Resume() {
    if (cancelled) throw TaskCancelledException();
    if (failure) std::rethrow_exception(failure);
}

bool ScheduledWait::Check(TaskScheduler& owner) noexcept {
    if (token.IsCancellationRequested()) {
        cancelled = true;
        return true;
    }
    try {
        return IsDue(owner);
    } catch (...) {
        failure = std::current_exception();
        return true;
    }
}

void ScheduledWait::Wake() {
    scheduler = nullptr;
    waiter->ResumeFrame();
}

void ScheduledWait::Retire() noexcept {
    scheduler = nullptr;
    waiter->Retire();
}

}  // namespace Engine::Detail
