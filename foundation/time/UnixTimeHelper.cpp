/*
 * Converts between tick-based date-times and Unix seconds. Both directions measure from Reference,
 * and for local times they correct by the zone offset valid at that moment, so daylight saving is
 * followed. The offset comes from the C library, by reading the same calendar fields once as UTC
 * and once as local time.
 */
#include "foundation/time/UnixTimeHelper.h"

#include <chrono>
#include <cmath>
#include <ctime>

#include "foundation/logging/Debug.h"

namespace Velmora::Core {

namespace {

constexpr double TicksPerSecond = static_cast<double>(UnixTimeHelper::DateTime::TicksPerSecond);

std::string_view KindName(UnixTimeHelper::Kind kind) {
    switch (kind) {
        case UnixTimeHelper::Kind::Unspecified: return "Unspecified";
        case UnixTimeHelper::Kind::Utc: return "Utc";
        case UnixTimeHelper::Kind::Local: return "Local";
    }
    return "Unknown";
}

// The zone's offset from UTC, in seconds, at a wall-clock second (local) or a UTC second.
int64_t OffsetAtLocal(int64_t wallSeconds) {
    const std::time_t wall = static_cast<std::time_t>(wallSeconds);
    std::tm fields{};
    gmtime_r(&wall, &fields);
    // gmtime_r leaves this at 0, which would make mktime assume standard time; -1 lets it work out
    // daylight saving for that date.
    fields.tm_isdst = -1;
    const std::time_t utc = mktime(&fields);
    // At UTC+2 a wall clock of 14:00 is 12:00 UTC, so the result is 7200.
    return wallSeconds - static_cast<int64_t>(utc);
}

int64_t OffsetAtUtc(int64_t utcSeconds) {
    const std::time_t utc = static_cast<std::time_t>(utcSeconds);
    std::tm fields{};
    localtime_r(&utc, &fields);
    return static_cast<int64_t>(timegm(&fields)) - utcSeconds;
}

}  // namespace

UnixTimeHelper::DateTime UnixTimeHelper::UtcNow() {
    const auto since = std::chrono::system_clock::now().time_since_epoch();
    // A tick is 100 nanoseconds.
    const int64_t ticks = std::chrono::duration_cast<std::chrono::nanoseconds>(since).count() / 100;
    return DateTime{DateTime::UnixEpochTicks + ticks, Kind::Utc};
}

double UnixTimeHelper::Now() { return ToUnixTimestamp(UtcNow()); }

double UnixTimeHelper::ToUnixTimestamp(const DateTime& time) {
    const double seconds = static_cast<double>(time.Ticks - Reference.Ticks) / TicksPerSecond;
    if (time.Kind == Kind::Utc) return seconds;
    if (time.Kind != Kind::Local) {
        Debug::LogWarning(std::string("Possible wrong conversion to Unix Timestamp due to unknown DateTimeKind: ") +
                          std::string(KindName(time.Kind)));
    }
    // The floor keeps times before 1970 in the right second: -0.5 belongs to second -1, where a
    // plain cast would give 0.
    return seconds - static_cast<double>(OffsetAtLocal(static_cast<int64_t>(std::floor(seconds))));
}

UnixTimeHelper::DateTime UnixTimeHelper::ToDateTime(double unixTimestamp, Kind kind) {
    // Rounds to the nearest tick, since a double may sit just below the exact value and truncation
    // would lose a tick.
    const int64_t ticks = Reference.Ticks + static_cast<int64_t>(std::llround(unixTimestamp * TicksPerSecond));
    const DateTime utc{ticks, Kind::Utc};
    // An unspecified kind gets a value marked Utc, without a warning.
    if (kind == Kind::Utc || kind == Kind::Unspecified) return utc;
    if (kind == Kind::Local) {
        const int64_t offset = OffsetAtUtc(static_cast<int64_t>(std::floor(unixTimestamp)));
        return DateTime{ticks + offset * DateTime::TicksPerSecond, Kind::Local};
    }
    Debug::LogWarningFormat("Possible wrong conversion from Unix Timestamp due to unknown DateTimeKind: {}", static_cast<int>(kind));
    return utc;
}

}  // namespace Velmora::Core
