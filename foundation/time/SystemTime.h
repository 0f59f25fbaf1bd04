#pragma once

#include <cstdint>

namespace Velmora::Core {

// Time since the device booted, deep sleep included.
class SystemTime {
public:
    // Milliseconds. On Android a failing Java call reaches the caller as Engine::Platform::JavaError.
    static int64_t UptimeSinceBoot();
};

}  // namespace Velmora::Core
