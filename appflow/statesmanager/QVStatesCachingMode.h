#pragma once

#include <cstdint>

namespace Velmora::StatesManager {

// Whether a state's instance is kept for its next entry.
enum class QVStatesCachingMode : int32_t {
    // Entering the state again reuses the instance made for its first entry.
    KeepInstanceAfterExit = 0,
    // Every entry makes a new instance.
    DiscardInstanceAfterExit = 1,
};

}  // namespace Velmora::StatesManager
