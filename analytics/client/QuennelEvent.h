#pragma once

#include <cstdint>
#include <string>

#include "analytics/environments/EnvironmentProperties.h"

namespace Velmora {

// One queued analytics event. Its environment's keys stay in memory; the queue file names the
// environment only.
struct QuennelEvent {
    std::string globalParametersJson;
    std::string type;
    std::string json;
    EnvironmentProperties environment;
    // Index of the first "{" of json.
    std::int32_t brace = 0;
    // UTC, in 100-nanosecond ticks since 0001-01-01T00:00:00.
    std::int64_t timeCreated = 0;
};

}  // namespace Velmora
