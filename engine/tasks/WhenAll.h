#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/tasks/Task.h"

namespace Engine {

namespace Detail {
Task<void> WhenAllOf(std::span<TaskCore* const> inputs);
}

// A task that ends once all the given tasks have ended: faulted with the fault of the first
// faulted one in argument order (every fault counts as observed), else cancelled when one was
// cancelled (or destroyed first), else succeeded. At once when all have already ended, or for an
// empty list. The tasks stay with the caller. Main thread.
template <class... Results>
Task<void> WhenAll(Task<Results>&... tasks) {
    const std::array<Detail::TaskCore*, sizeof...(Results)> inputs{Detail::TaskAccess::Core(tasks)...};
    return Detail::WhenAllOf(inputs);
}

template <class Result>
Task<void> WhenAll(std::vector<Task<Result>>& tasks) {
    std::vector<Detail::TaskCore*> inputs;
    inputs.reserve(tasks.size());
    for (const Task<Result>& task : tasks) inputs.push_back(Detail::TaskAccess::Core(task));
    return Detail::WhenAllOf(inputs);
}

}  // namespace Engine
