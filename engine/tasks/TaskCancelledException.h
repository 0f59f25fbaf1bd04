#pragma once

#include <stdexcept>

namespace Engine {

// Thrown by a wait that observes a cancelled token, by awaiting or reading a cancelled task, and
// by a wait made after its runtime has ended. A task that ends with it is Cancelled, not Faulted.
class TaskCancelledException : public std::runtime_error {
public:
    TaskCancelledException() : std::runtime_error("The task was cancelled") {}
};

}  // namespace Engine
