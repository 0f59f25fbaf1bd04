#include "engine/tasks/SharedTaskCore.h"

#include "engine/tasks/TaskInbox.h"
#include "engine/tasks/TaskCancelledException.h"
#include "engine/tasks/TaskScheduler.h"

namespace Engine::Detail {

SharedTaskCore::SharedTaskCore() : link(TaskScheduler::CurrentLink()) {}

void SharedTaskCore::Release() noexcept {
    if (refs.fetch_sub(1, std::memory_order_acq_rel) == 1) delete this;
}

void SharedTaskCore::OnHandedOver() noexcept {
    Publish();
    Release();  // the reference taken when it was handed over
}

void SharedTaskCore::Complete(TaskStatus outcome, std::exception_ptr failure) noexcept {
    RecordOutcome(outcome, std::move(failure));
    if (TaskScheduler::IsMainThread()) {
        Publish();
        return;
    }
    Retain();
    if (link && link->Post({InboxItem::Kind::Publish, this, nullptr})) return;
    // The runtime that would resume the awaiters is gone (it retired them when it ended).
    PublishHere();
    Release();
}

void SharedTaskCore::CompleteUnshared(TaskStatus outcome, std::exception_ptr failure) noexcept {
    claimed.store(true, std::memory_order_relaxed);
    RecordOutcome(outcome, std::move(failure));
    PublishHere();
}

void SharedTaskCore::RemoveProducer() noexcept {
    if (producers.fetch_sub(1, std::memory_order_acq_rel) == 1 && Claim()) {
        Complete(TaskStatus::Cancelled, std::make_exception_ptr(TaskCancelledException()));
    }
}

void SharedTaskCore::OnAwaiterAdded() { TaskScheduler::Current().Watch(*this); }

}  // namespace Engine::Detail
