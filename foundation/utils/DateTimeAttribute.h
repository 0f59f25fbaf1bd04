#pragma once

namespace Velmora::Core::Utils {

// Marks a field that holds a date and time, for tools that show it as one.
struct DateTimeAttribute {};

}  // namespace Velmora::Core::Utils
