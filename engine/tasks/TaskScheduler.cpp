#include "engine/tasks/TaskScheduler.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>

#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/log/RunGuarded.h"
#include "engine/tasks/CoroutineCore.h"
#include "engine/tasks/RoutineRegistry.h"
#include "engine/tasks/TaskCancelledException.h"
#include "engine/tasks/TaskCore.h"

namespace Engine {

namespace {

TaskScheduler* current = nullptr;
std::atomic<std::thread::id> mainThread{};

struct CurrentLinkSlot {
    std::mutex mutex;
    std::shared_ptr<Detail::TaskInbox> link;
};

CurrentLinkSlot& LinkSlot() {
    // Never destroyed: pool threads may still ask for it while statics are torn down.
    static auto* slot = new CurrentLinkSlot();
    return *slot;
}

std::string Describe(const std::exception_ptr& fault) {
    try {
        std::rethrow_exception(fault);
    } catch (...) {
        return CurrentExceptionText();
    }
}

std::size_t PhaseIndex(Detail::WaitPhase phase) { return static_cast<std::size_t>(phase); }

}  // namespace

TaskScheduler::TaskScheduler(Runtime& runtime_)
    : runtime(runtime_), link(std::make_shared<Detail::TaskInbox>()), routines(std::make_unique<Detail::RoutineRegistry>()) {
    if (current != nullptr) throw std::logic_error("TaskScheduler: only one may exist at a time");
    current = this;
    mainThread.store(std::this_thread::get_id(), std::memory_order_release);
    {
        std::lock_guard lock(LinkSlot().mutex);
        LinkSlot().link = link;
    }
    continuationsHook = runtime.AddFrameHook(FramePhase::Continuations, 0, [this] { RunContinuations(); });
    endOfFrameHook = runtime.AddFrameHook(FramePhase::EndOfFrame, 0, [this] { RunEndOfFrame(); });
}

TaskScheduler::~TaskScheduler() {
    {
        std::lock_guard lock(LinkSlot().mutex);
        LinkSlot().link.reset();
    }
    link->Close();
    ending = true;
    routines->Clear();
    RetireEverything();
    RaiseReports();
    mainThread.store(std::thread::id(), std::memory_order_release);
    current = nullptr;
}

TaskScheduler& TaskScheduler::Current() {
    TaskScheduler* scheduler = TryCurrent();
    if (scheduler == nullptr) throw std::logic_error("TaskScheduler: no running engine on this thread");
    return *scheduler;
}

TaskScheduler* TaskScheduler::TryCurrent() noexcept { return IsMainThread() ? current : nullptr; }

bool TaskScheduler::IsMainThread() noexcept {
    return mainThread.load(std::memory_order_acquire) == std::this_thread::get_id();
}

Event<std::exception_ptr>& TaskScheduler::UnobservedException() { return Current().unobservedException; }

TaskScheduler& TaskScheduler::ForWait() {
    TaskScheduler* scheduler = TryCurrent();
    if (scheduler == nullptr) throw std::logic_error("Engine tasks: waits need the main thread of a running engine");
    if (scheduler->ending) throw TaskCancelledException();
    return *scheduler;
}

std::shared_ptr<Detail::TaskInbox> TaskScheduler::CurrentLink() {
    std::lock_guard lock(LinkSlot().mutex);
    return LinkSlot().link;
}

void TaskScheduler::ReportUnobserved(const std::exception_ptr& fault) noexcept {
    Log::Error("[Engine] A task failed and nobody observed it: {}", Describe(fault));
    if (TaskScheduler* scheduler = TryCurrent()) {
        scheduler->reports.push_back(fault);
        return;
    }
    // Logged above already: once the runtime has ended there is nobody left to raise it for.
    if (const auto door = CurrentLink()) static_cast<void>(door->Post({Detail::InboxItem::Kind::Report, nullptr, fault}));
}

void TaskScheduler::ReportFault(std::string_view what, const std::exception_ptr& fault) noexcept {
    Log::Error("[Engine] {} failed: {}", what, Describe(fault));
    reports.push_back(fault);
}

double TaskScheduler::ScaledTime() const { return runtime.GetTimeState().time; }
double TaskScheduler::UnscaledTime() const { return runtime.GetTimeState().unscaledTime; }
int64_t TaskScheduler::FrameCount() const { return runtime.GetTimeState().frameCount; }

void TaskScheduler::AddWait(Detail::ScheduledWait& wait, Detail::WaitPhase phase) {
    waits[PhaseIndex(phase)].push_back(&wait);
}

void TaskScheduler::RemoveWait(Detail::ScheduledWait& wait, Detail::WaitPhase phase) {
    // Only a wait whose coroutine is destroyed leaves early; the pass skips the empty slot.
    auto& list = waits[PhaseIndex(phase)];
    const auto found = std::find(list.begin(), list.end(), &wait);
    if (found != list.end()) *found = nullptr;
}

void TaskScheduler::ScheduleReady(Detail::TaskCore& core) { ready.push_back(&core); }

void TaskScheduler::AdoptOrphans(Detail::ContinuationSet& continuations) { continuations.MoveAllTo(orphans); }

void TaskScheduler::Watch(Detail::TaskCore& core) {
    core.Retain();
    watched.push_back(&core);
}

void TaskScheduler::RunContinuations() {
    TakeInbox();
    CheckWaits(Detail::WaitPhase::Continuations);
    RunReady();
    ForgetSettledWatches();
    routines->CollectStopped();
    RaiseReports();
}

void TaskScheduler::RunEndOfFrame() {
    CheckWaits(Detail::WaitPhase::EndOfFrame);
    RunReady();
}

void TaskScheduler::TakeInbox() {
    link->TakeAll(inbox);
    for (Detail::InboxItem& item : inbox) {
        switch (item.kind) {
            case Detail::InboxItem::Kind::Publish: item.core->OnHandedOver(); break;
            case Detail::InboxItem::Kind::Resume: static_cast<Detail::CoroutineCore*>(item.core)->ResumeFrame(); break;
            case Detail::InboxItem::Kind::Report: reports.push_back(item.fault); break;
        }
    }
    inbox.clear();
}

void TaskScheduler::CheckWaits(Detail::WaitPhase phase) {
    auto& list = waits[PhaseIndex(phase)];
    // Waits that start during the pass are checked from the next frame on.
    const std::size_t count = list.size();
    for (std::size_t i = 0; i < count; ++i) {
        Detail::ScheduledWait* wait = list[i];
        if (wait == nullptr || !wait->Check(*this)) continue;
        list[i] = nullptr;
        wait->Wake();
    }
    std::erase(list, nullptr);
}

void TaskScheduler::RunReady() {
    for (;;) {
        // Index loop: awaiters that run may end more tasks, which join this same pass.
        for (std::size_t i = 0; i < ready.size(); ++i) {
            Detail::TaskCore* core = ready[i];
            while (Detail::TaskContinuation* awaiter = core->TakeAwaiter()) awaiter->OnTaskEnded(core);
            core->OnAwaitersDone();
        }
        ready.clear();
        Detail::TaskContinuation* orphan = orphans.TakeFirst();
        if (orphan == nullptr) return;
        orphan->OnTaskEnded(nullptr);
    }
}

void TaskScheduler::ForgetSettledWatches() {
    if (watched.empty()) return;
    std::erase_if(watched, [this](Detail::TaskCore* core) {
        if (!core->IsCompleted() && core->HasAwaiters()) return false;
        settledWatches.push_back(core);
        return true;
    });
    // Released after the sweep: a state that goes may report a fault, which must not touch `watched`
    // while it is being swept.
    for (Detail::TaskCore* core : settledWatches) core->Release();
    settledWatches.clear();
}

void TaskScheduler::RaiseReports() {
    while (!reports.empty()) {
        std::vector<std::exception_ptr> raising;
        raising.swap(reports);
        for (const std::exception_ptr& fault : raising) {
            RunGuarded("An unobserved-error listener", [&] { unobservedException.Raise(fault); });
        }
    }
}

void TaskScheduler::RetireEverything() {
    while (RetireOne()) {
    }
    while (!watched.empty()) {
        Detail::TaskCore* core = watched.back();
        watched.pop_back();
        core->Release();
    }
}

bool TaskScheduler::RetireOne() {
    link->TakeAll(inbox);
    if (!inbox.empty()) {
        std::vector<Detail::InboxItem> items;
        items.swap(inbox);
        for (Detail::InboxItem& item : items) {
            switch (item.kind) {
                case Detail::InboxItem::Kind::Publish: item.core->OnHandedOver(); break;
                case Detail::InboxItem::Kind::Resume: static_cast<Detail::CoroutineCore*>(item.core)->Retire(); break;
                case Detail::InboxItem::Kind::Report: reports.push_back(item.fault); break;
            }
        }
        return true;
    }
    for (auto& list : waits) {
        while (!list.empty()) {
            Detail::ScheduledWait* wait = list.back();
            list.pop_back();
            if (wait == nullptr) continue;
            wait->Retire();
            return true;
        }
    }
    if (!ready.empty()) {
        Detail::TaskCore* core = ready.back();
        ready.pop_back();
        while (Detail::TaskContinuation* awaiter = core->TakeAwaiter()) awaiter->Retire();
        core->OnAwaitersDone();
        return true;
    }
    if (Detail::TaskContinuation* orphan = orphans.TakeFirst()) {
        orphan->Retire();
        return true;
    }
    for (Detail::TaskCore* core : watched) {
        if (Detail::TaskContinuation* awaiter = core->TakeAwaiter()) {
            awaiter->Retire();
            return true;
        }
    }
    return false;
}

}  // namespace Engine
