#include "engine/tasks/CoroutineCore.h"

#include "engine/tasks/TaskInbox.h"
#include "engine/tasks/TaskCancelledException.h"
#include "engine/tasks/TaskScheduler.h"

namespace Engine::Detail {

bool CoroutineCore::IsExecuting() const noexcept {
    return Status() == TaskStatus::Running && !suspended.load(std::memory_order_relaxed);
}

void CoroutineCore::Drop() noexcept {
    if (Status() == TaskStatus::Running && suspended.load(std::memory_order_relaxed) && TaskScheduler::IsMainThread()) {
        frame.destroy();
        return;
    }
    if (Status() == TaskStatus::Running) stopRequested.store(true, std::memory_order_release);
    Forget();
}

void CoroutineCore::Forget() noexcept { LetGo(OwnerGone); }

void CoroutineCore::OnAwaitersDone() noexcept { LetGo(MainDone); }

void CoroutineCore::LetGo(unsigned char party) noexcept {
    const unsigned char before = lettingGo.fetch_or(party, std::memory_order_acq_rel);
    if ((before | party) == (OwnerGone | MainDone) && (before & party) == 0) frame.destroy();
}

void CoroutineCore::Finish(std::exception_ptr failure) noexcept {
    TaskStatus outcome = TaskStatus::Succeeded;
    if (failure) {
        try {
            std::rethrow_exception(failure);
        } catch (const TaskCancelledException&) {
            outcome = TaskStatus::Cancelled;
        } catch (...) {
            outcome = TaskStatus::Faulted;
        }
    }
    RecordOutcome(outcome, std::move(failure));
    if (TaskScheduler::IsMainThread()) {
        Publish();
        return;
    }
    // Finished on another thread: the main thread publishes it, unless no runtime is left.
    const auto link = TaskScheduler::CurrentLink();
    if (link && link->Post({InboxItem::Kind::Publish, this, nullptr})) return;
    PublishHere();
    OnAwaitersDone();
}

void CoroutineCore::Retire() noexcept {
    if ((lettingGo.load(std::memory_order_acquire) & OwnerGone) != 0) {
        frame.destroy();
        return;
    }
    RecordOutcome(TaskStatus::Cancelled, std::make_exception_ptr(TaskCancelledException()));
    PublishHere();
    OrphanAwaiters();
    LetGo(MainDone);
}

}  // namespace Engine::Detail
