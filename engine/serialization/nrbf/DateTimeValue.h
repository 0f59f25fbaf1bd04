#pragma once

#include <cstdint>

namespace Engine::Nrbf {

// The time-zone tag that travels with a date and time in the stream.
enum class DateTimeKind : std::uint8_t { Unspecified = 0, Utc = 1, Local = 2 };

// A date and time as the stream carries it: 100-nanosecond ticks since 0001-01-01 00:00:00
// in the calendar of its kind, packed with the kind into one 64-bit value.
struct DateTimeValue {
    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    // Ticks of 1970-01-01 00:00:00, for converting from Unix time.
    static constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000;
    // Ticks of 9999-12-31 23:59:59.9999999, the latest representable instant.
    static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;

    std::int64_t Ticks = 0;
    DateTimeKind Kind = DateTimeKind::Unspecified;

    bool operator==(const DateTimeValue&) const = default;
};

}  // namespace Engine::Nrbf
