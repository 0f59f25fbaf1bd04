#pragma once

#include <functional>

#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/RoutineHandle.h"
#include "engine/tasks/Task.h"

namespace Engine {

class Component;

// Frame-stepped routines: tasks hosted by a component. A routine starts at once (its body runs
// to its first wait inside the call) and stops when its host is disabled or destroyed, or when
// StopRoutine is called: its token is cancelled, and a routine parked in a wait is destroyed
// there and never resumes; one that is executing at that moment stops at its next wait. The body
// (usually a lambda) is kept alive until the routine is over, so its captures stay valid. Starting
// a routine on a host that is disabled, inactive or being destroyed is refused with a warning.
// A routine that fails is logged and raised as an unobserved task fault. Main thread.
using RoutineBody = std::function<Task<void>(CancellationToken)>;

RoutineHandle StartRoutine(Component& host, RoutineBody body);
RoutineHandle StartRoutine(Component& host, std::function<Task<void>()> body);
void StopRoutine(const RoutineHandle& routine);
void StopAllRoutines(Component& host);

}  // namespace Engine
