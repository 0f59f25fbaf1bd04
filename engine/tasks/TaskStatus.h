#pragma once

namespace Engine {

// Where a task stands. Running is the only state that is not final.
enum class TaskStatus : unsigned char {
    Running,
    Succeeded,
    Cancelled,
    Faulted,
};

}  // namespace Engine
