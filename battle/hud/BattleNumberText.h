#pragma once

#include <string>

#include <fmt/format.h>

namespace Velmora::Battle {

// The one culture-free text form of the battle's numbers: a float in its shortest round-trip
// form ("7.5", "12", "0.635"), an integer in decimal.
inline std::string FormatNumber(float value) { return fmt::format("{}", value); }
inline std::string FormatNumber(int value) { return fmt::format("{}", value); }

}  // namespace Velmora::Battle
