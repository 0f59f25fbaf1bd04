#include "engine/tasks/RoutineRegistry.h"

#include <stdexcept>
#include <string>

#include <fmt/format.h>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/log/Log.h"
#include "engine/tasks/TaskScheduler.h"

namespace Engine::Detail {

struct RoutineRegistry::Record {
    // Hears the routine's task end.
    struct Ending final : TaskContinuation {
        RoutineRegistry* registry = nullptr;
        uint64_t id = 0;
        void OnTaskEnded(TaskCore* source) override { registry->Finished(id, source); }
        void Retire() override {}
    };

    uint64_t id = 0;
    const Component* host = nullptr;
    std::string hostName;
    CancellationTokenSource cancellation;
    RoutineBody body;
    Task<void> task;
    // Declared after the task: it leaves the task's awaiters before the task is dropped.
    Ending ending;
    bool starting = true;
    bool stopRequested = false;
};

RoutineRegistry::RoutineRegistry() = default;

RoutineRegistry::~RoutineRegistry() { Clear(); }

RoutineHandle RoutineRegistry::Start(Component& host, RoutineBody body) {
    if (!body) throw std::invalid_argument("StartRoutine: the routine has no body");
    const Object& object = host.GetObject();
    if (!host.Enabled() || !object.ActiveInHierarchy() || object.IsDestroyPending()) {
        Log::Warning("[Engine] A routine on \"{}\" was not started: its component is disabled or inactive", object.Name());
        return {};
    }
    const uint64_t id = nextId++;
    auto owned = std::make_unique<Record>();
    Record& record = *owned;
    record.id = id;
    record.host = &host;
    record.hostName = object.Name();
    record.body = std::move(body);
    record.ending.registry = this;
    record.ending.id = id;
    running.emplace(id, std::move(owned));
    Attach(host, id);

    // The body runs to its first wait now; a stop asked for meanwhile is carried out after it.
    Task<void> task;
    try {
        task = record.body(record.cancellation.Token());
    } catch (...) {
        record.starting = false;
        TaskScheduler::Current().ReportFault(fmt::format("A routine on \"{}\"", record.hostName), std::current_exception());
        Stop(id);
        return RoutineHandle(id);
    }
    record.starting = false;
    record.task = std::move(task);
    if (record.stopRequested) {
        Stop(id);
    } else if (!record.task.IsValid() || record.task.IsCompleted()) {
        Finished(id, TaskAccess::Core(record.task));
    } else {
        TaskAccess::Core(record.task)->AddAwaiter(record.ending);
    }
    return RoutineHandle(id);
}

void RoutineRegistry::Stop(uint64_t id) {
    const auto found = running.find(id);
    if (found == running.end()) return;
    Record& record = *found->second;
    if (record.starting) {
        record.stopRequested = true;
        return;
    }
    std::unique_ptr<Record> owned = std::move(found->second);
    running.erase(found);
    Detach(record);
    record.ending.Withdraw();
    record.cancellation.Cancel();
    const TaskCore* core = TaskAccess::Core(record.task);
    const bool executing = core != nullptr && core->IsExecuting();
    // A parked routine is destroyed here; one stopped from inside its own body stops at its next
    // wait, and its body (with the captures that code still uses) is kept until then.
    record.task = Task<void>();
    if (executing) stopped.push_back(std::move(owned));
}

void RoutineRegistry::StopAll(const Component& host) {
    const auto found = hosts.find(&host);
    if (found == hosts.end()) return;
    const std::vector<uint64_t> ids = std::move(found->second.routines);
    found->second.routines.clear();
    for (const uint64_t id : ids) Stop(id);
}

void RoutineRegistry::HostStopped(const Component& host) {
    StopAll(host);
    hosts.erase(&host);  // its stop hook has run; the next routine registers a new one
}

bool RoutineRegistry::IsRunning(uint64_t id) const {
    const auto found = running.find(id);
    return found != running.end() && !found->second->stopRequested;
}

void RoutineRegistry::CollectStopped() { stopped.clear(); }

void RoutineRegistry::Clear() {
    hosts.clear();
    auto all = std::move(running);
    running.clear();
    for (auto& [id, record] : all) {
        record->ending.Withdraw();
        record->cancellation.Cancel();
        record->task = Task<void>();
    }
    all.clear();
    stopped.clear();
}

void RoutineRegistry::Attach(Component& host, uint64_t id) {
    auto [found, added] = hosts.try_emplace(&host);
    Host& entry = found->second;
    if (!added && !entry.component) {
        // A component that died at the same address without its hook running: start afresh.
        entry.routines.clear();
        added = true;
    }
    if (added) {
        entry.component = Ref<Component>(host);
        host.AddStopHook([key = static_cast<const Component*>(&host)] {
            if (TaskScheduler* scheduler = TaskScheduler::TryCurrent()) scheduler->Routines().HostStopped(*key);
        });
    }
    entry.routines.push_back(id);
}

void RoutineRegistry::Detach(const Record& record) {
    const auto found = hosts.find(record.host);
    if (found != hosts.end()) std::erase(found->second.routines, record.id);
}

void RoutineRegistry::Finished(uint64_t id, TaskCore* source) {
    const auto found = running.find(id);
    if (found == running.end()) return;
    std::unique_ptr<Record> owned = std::move(found->second);
    running.erase(found);
    Detach(*owned);
    if (source != nullptr && source->Status() == TaskStatus::Faulted) {
        TaskScheduler::Current().ReportFault(fmt::format("A routine on \"{}\"", owned->hostName), source->ObserveFault());
    }
    // Destroying the record also destroys the continuation that may be calling this: nothing after.
}

}  // namespace Engine::Detail
