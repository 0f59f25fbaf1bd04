#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/tasks/CancellationTokenSource.h"
#include "engine/tasks/Routine.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/TaskContinuation.h"

namespace Engine {
class Component;
}

namespace Engine::Detail {

// The routines of one runtime (owned by its task scheduler). Each host gets one stop hook, shared
// by all of its routines, however many it starts over its life.
class RoutineRegistry {
public:
    RoutineRegistry();
    RoutineRegistry(const RoutineRegistry&) = delete;
    RoutineRegistry& operator=(const RoutineRegistry&) = delete;
    ~RoutineRegistry();

    RoutineHandle Start(Component& host, RoutineBody body);
    void Stop(uint64_t id);
    void StopAll(const Component& host);
    // The host's stop hook: the host is being disabled or destroyed.
    void HostStopped(const Component& host);
    bool IsRunning(uint64_t id) const;
    // Frees routines that were stopped while their body ran, now that it has unwound.
    void CollectStopped();
    // The runtime ends: every routine stops.
    void Clear();

private:
    struct Record;
    struct Host {
        Ref<Component> component;
        std::vector<uint64_t> routines;
    };

    void Attach(Component& host, uint64_t id);
    void Detach(const Record& record);
    void Finished(uint64_t id, TaskCore* source);

    std::unordered_map<uint64_t, std::unique_ptr<Record>> running;
    std::unordered_map<const Component*, Host> hosts;
    std::vector<std::unique_ptr<Record>> stopped;
    uint64_t nextId = 1;
};

}  // namespace Engine::Detail
