#pragma once

#include <cstdint>

#include "engine/serialization/nrbf/DateTimeValue.h"

namespace Velmora::Core {

// A wall-clock date and time with its offset from UTC.
struct DateTimeOffset {
    // Ticks of the wall-clock time in the offset's zone.
    Engine::Nrbf::DateTimeValue DateTime;
    int32_t OffsetMinutes = 0;
};

}  // namespace Velmora::Core
