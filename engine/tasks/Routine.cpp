#include "engine/tasks/Routine.h"

#include <stdexcept>

#include "engine/tasks/RoutineRegistry.h"
#include "engine/tasks/TaskScheduler.h"

namespace Engine {

RoutineHandle StartRoutine(Component& host, RoutineBody body) {
    return TaskScheduler::Current().Routines().Start(host, std::move(body));
}

RoutineHandle StartRoutine(Component& host, std::function<Task<void>()> body) {
    if (!body) throw std::invalid_argument("StartRoutine: the routine has no body");
    return StartRoutine(host, RoutineBody([body = std::move(body)](CancellationToken) { return body(); }));
}

void StopRoutine(const RoutineHandle& routine) {
    if (TaskScheduler* scheduler = TaskScheduler::TryCurrent()) scheduler->Routines().Stop(routine.Id());
}

void StopAllRoutines(Component& host) {
    if (TaskScheduler* scheduler = TaskScheduler::TryCurrent()) scheduler->Routines().StopAll(host);
}

bool RoutineHandle::IsRunning() const {
    TaskScheduler* scheduler = TaskScheduler::TryCurrent();
    return scheduler != nullptr && id != 0 && scheduler->Routines().IsRunning(id);
}

}  // namespace Engine
