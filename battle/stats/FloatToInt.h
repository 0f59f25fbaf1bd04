#pragma once

#include <cmath>
#include <limits>

namespace Velmora::Stats {

// The battle's float-to-integer conversions (shot counts, costs, heal numbers): an infinite or
// undefined value (a division by a zero damage or threshold) gives 0, and a value beyond the
// integer range gives its nearest end, so no conversion is ever undefined.
inline int TruncateToInt(float value) {
    if (!std::isfinite(value)) return 0;
    if (value >= 2147483647.0f) return std::numeric_limits<int>::max();
    if (value <= -2147483648.0f) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

inline int CeilToInt(float value) { return TruncateToInt(std::ceil(value)); }

}  // namespace Velmora::Stats
