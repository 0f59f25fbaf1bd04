#pragma once

#include "engine/tasks/ValueSlot.h"

namespace Engine {
template <class T>
class Task;
}

namespace Engine::Detail {

class TaskCore;

// The one door into a Task handle for the engine's task types (promise, completion source,
// combinators, routines); game code never needs it.
struct TaskAccess {
    // A new handle; it takes a reference on a shared state.
    template <class T>
    static Task<T> Make(TaskCore& core, ValueSlot<T>& slot) {
        return Task<T>(core, slot);
    }
    template <class T>
    static TaskCore* Core(const Task<T>& task) {
        return task.core;
    }
    template <class T>
    static ValueSlot<T>* Slot(const Task<T>& task) {
        return task.slot;
    }
};

}  // namespace Engine::Detail
