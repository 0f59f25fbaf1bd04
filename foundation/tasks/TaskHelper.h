#pragma once

#include <chrono>
#include <functional>

#include "engine/tasks/Task.h"

namespace Velmora::Core {

// Runs an asynchronous operation again until one run succeeds, within a time limit. Attempts
// are retryInterval apart (unscaled time); a successful attempt ends Retry at once; a failed or
// cancelled attempt is remembered and retried. At the limit Retry fails with TimeoutException
// alone, or, when an attempt has failed, with an AggregateException of it and that attempt's
// error. Main thread: the operation starts there and may hand its work to the thread pool.
class TaskHelper {
public:
    using TimeSpan = std::chrono::duration<double>;
    using Operation = std::function<Engine::Task<void>()>;

    static Engine::Task<void> Retry(Operation operation, TimeSpan retryInterval, TimeSpan timeout);
};

}  // namespace Velmora::Core
