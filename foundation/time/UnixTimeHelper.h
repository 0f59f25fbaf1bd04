#pragma once

#include "engine/serialization/nrbf/DateTimeValue.h"

namespace Velmora::Core {

// Unix timestamps (seconds since 1970-01-01 00:00:00 UTC, with fraction) and the engine's
// date-time. Local times follow the machine's time zone (TZ).
class UnixTimeHelper {
public:
    using DateTime = Engine::Nrbf::DateTimeValue;
    using Kind = Engine::Nrbf::DateTimeKind;

    static constexpr DateTime Reference{DateTime::UnixEpochTicks, Kind::Utc};

    static double Now();
    // A value of unspecified kind is taken as local time, with a warning.
    static double ToUnixTimestamp(const DateTime& time);
    // A UTC value, or local time for Kind::Local.
    static DateTime ToDateTime(double unixTimestamp, Kind kind = Kind::Utc);

    static DateTime UtcNow();
};

}  // namespace Velmora::Core
