#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace Velmora::Services {

// Dates of the consent service: whole seconds on the UTC clock, so that any 64-bit count of
// Unix seconds a library hands over has a value. As text (stored records, logs) they read
// "1970-01-01T00:00:00Z".
using UtcDateTime = std::chrono::sys_seconds;

std::string FormatUtcDateTime(UtcDateTime value);
// Only the form FormatUtcDateTime writes; anything else is empty.
std::optional<UtcDateTime> ParseUtcDateTime(std::string_view text);
// The current time, to the second.
UtcDateTime UtcNow();

}  // namespace Velmora::Services
