#pragma once

#include <cstdint>

namespace Velmora::Bootstrap {

// The back-end environment a build talks to.
enum class BuildEnvironment : int32_t { Development = 0, Testing = 1, Staging = 2, Production = 3 };

}  // namespace Velmora::Bootstrap
