#pragma once

#include <cstdint>

#include "engine/tasks/AsyncSemaphore.h"

namespace Velmora::Core {

// The guard of one path: a one-slot semaphore and the number of operations waiting for it.
struct SemaphoreSlimWrapper {
    Engine::AsyncSemaphore Semaphore{1};
    int32_t ThreadsWaiting = 0;
};

}  // namespace Velmora::Core
