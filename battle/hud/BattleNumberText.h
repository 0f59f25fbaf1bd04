#pragma once

#include <string>

#include "foundation/strings/CultureInfo.h"
#include "foundation/strings/StringUtils.h"

namespace Velmora::Battle {

// The one culture-free text form of the battle's numbers, the foundation's plain text: a float
// in its shortest form as a float ("7.5", "12", "0.635"), never in exponent form; an integer in
// decimal.
inline std::string FormatNumber(float value) { return Core::StringUtils::PlainText(value, Core::CultureInfo::Invariant()); }
inline std::string FormatNumber(int value) { return Core::StringUtils::PlainText(static_cast<double>(value), Core::CultureInfo::Invariant()); }

}  // namespace Velmora::Battle
