/*
 * Converts between whole UTC seconds and a fixed twenty-character text. Formatting splits a time
 * into a calendar date and a time of day; parsing checks the layout first, then reads the numbers,
 * then checks them against the calendar before adding them up. Failure at any of these steps comes
 * back as an empty optional, not as an exception.
 */
#include "appflow/services/consent/UtcDateTime.h"

#include <charconv>

#include <fmt/format.h>

namespace Velmora::Services {

namespace {

// Reads exactly `digits` decimal digits at `at`.
std::optional<int> ReadNumber(std::string_view text, std::size_t at, std::size_t digits) {
    if (text.size() < at + digits) return std::nullopt;
    int value = 0;
    const char* first = text.data() + at;
    const auto [end, error] = std::from_chars(first, first + digits, value);
    // Requiring the end to be reached refuses a partly numeric field: "1x" stops after the "1".
    if (error != std::errc() || end != first + digits) return std::nullopt;
    return value;
}

}  // namespace

std::string FormatUtcDateTime(UtcDateTime value) {
    // Floor rounds towards the past, which keeps the time of day non-negative before 1970. One
    // second before the epoch gives 1969-12-31 and a remainder of 86399 seconds, so 23:59:59.
    const auto day = std::chrono::floor<std::chrono::days>(value);
    const std::chrono::year_month_day date{day};
    const std::chrono::hh_mm_ss time{value - day};
    // The widths pad with zeros, so years 0 to 9999 give the twenty characters that
    // ParseUtcDateTime expects.
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}Z", static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                       static_cast<unsigned>(date.day()), time.hours().count(), time.minutes().count(), time.seconds().count());
}

std::optional<UtcDateTime> ParseUtcDateTime(std::string_view text) {
    // The length is tested first, since the indexing after it relies on all twenty characters
    // being there.
    if (text.size() != 20 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' || text[16] != ':' || text[19] != 'Z') {
        return std::nullopt;
    }
    const auto year = ReadNumber(text, 0, 4), month = ReadNumber(text, 5, 2), day = ReadNumber(text, 8, 2);
    const auto hours = ReadNumber(text, 11, 2), minutes = ReadNumber(text, 14, 2), seconds = ReadNumber(text, 17, 2);
    if (!year || !month || !day || !hours || !minutes || !seconds) return std::nullopt;
    const std::chrono::year_month_day date{std::chrono::year(*year), std::chrono::month(static_cast<unsigned>(*month)),
                                           std::chrono::day(static_cast<unsigned>(*day))};
    // The calendar check refuses days a month lacks, such as 2023-02-29. A leap second written as
    // 60 is refused too.
    if (!date.ok() || *hours > 23 || *minutes > 59 || *seconds > 59) return std::nullopt;
    // "1970-01-02T00:00:01Z" becomes one day plus one second, 86401.
    return std::chrono::sys_days(date) + std::chrono::hours(*hours) + std::chrono::minutes(*minutes) + std::chrono::seconds(*seconds);
}

// The system clock may tick finer than a second, so the fraction is cut off to fit UtcDateTime.
UtcDateTime UtcNow() { return std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now()); }

}  // namespace Velmora::Services
