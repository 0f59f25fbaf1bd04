#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <vector>

#include "engine/tasks/Task.h"

namespace Engine {

namespace Detail {
Task<std::size_t> WhenAnyOf(std::span<TaskCore* const> inputs);
}

// A task that succeeds, with the index of the first of the given tasks to end (in any way), as
// soon as one has ended; at once when one already has (the lowest such index). The tasks stay
// with the caller, who reads their outcomes. Main thread.
template <class... Results>
    requires(sizeof...(Results) > 0)
Task<std::size_t> WhenAny(Task<Results>&... tasks) {
    const std::array<Detail::TaskCore*, sizeof...(Results)> inputs{Detail::TaskAccess::Core(tasks)...};
    return Detail::WhenAnyOf(inputs);
}

// The same over a list; throws std::invalid_argument when it is empty.
template <class Result>
Task<std::size_t> WhenAny(std::vector<Task<Result>>& tasks) {
    std::vector<Detail::TaskCore*> inputs;
    inputs.reserve(tasks.size());
    for (const Task<Result>& task : tasks) inputs.push_back(Detail::TaskAccess::Core(task));
    return Detail::WhenAnyOf(inputs);
}

}  // namespace Engine
