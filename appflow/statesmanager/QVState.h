#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"

namespace Velmora::StatesManager {

class QVStatesManager;

// One application state: plain object made by the manager's instantiator, entered and exited by
// the manager on the main thread. A state's work is a task: the manager polls it once per frame,
// and a state whose work faults or is cancelled stops the machine. Derived states pass their
// class name (the short type name) for the log prefix.
class QVState {
public:
    QVState(const QVState&) = delete;
    QVState& operator=(const QVState&) = delete;
    virtual ~QVState() = default;

    int32_t InstanceId() const { return instanceId; }
    bool Registered() const { return registered; }
    std::string_view ClassName() const { return className; }

    // Run the state's work and turn anything it throws into a faulted task.
    Engine::Task<void> InternalOnStateEnter();
    Engine::Task<void> InternalOnStateExit();

protected:
    QVState(Engine::Ref<QVStatesManager> statesManager, std::string_view className);

    // The state's entry and exit work; the base ones complete at once.
    virtual Engine::Task<void> OnStateEnter();
    virtual Engine::Task<void> OnStateExit();

    // A diagnostic line that release builds leave out.
    void LogVerbose(std::string_view message) const;

    Engine::Ref<QVStatesManager> statesManager;

private:
    static std::atomic<int32_t> id;

    int32_t instanceId;
    std::string className;
    std::string logPrefix;
    bool registered = false;
};

}  // namespace Velmora::StatesManager
