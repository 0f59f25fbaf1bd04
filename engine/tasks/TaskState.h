#pragma once

#include "engine/tasks/SharedTaskCore.h"
#include "engine/tasks/ValueSlot.h"

namespace Engine::Detail {

// A shared task state with its result (see SharedTaskCore).
template <class T>
class TaskState final : public SharedTaskCore {
public:
    ValueSlot<T> value;
};

}  // namespace Engine::Detail
