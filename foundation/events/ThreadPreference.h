#pragma once

#include <cstdint>

namespace Velmora::Core {

// The thread on which one subscription wants its deliveries.
enum class ThreadPreference : int32_t {
    // As MainThread.
    None = 0,
    // Inline when published on the main thread, else queued for the main thread's next drain.
    MainThread = 1,
    // Inline on the publishing thread.
    CurrentThread = 2,
};

}  // namespace Velmora::Core
