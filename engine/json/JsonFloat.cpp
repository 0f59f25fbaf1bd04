#include "engine/json/JsonFloat.h"

#include <charconv>
#include <cmath>

namespace Engine {

double JsonFloat(float value) {
    if (!std::isfinite(value)) return static_cast<double>(value);
    char digits[32];
    const auto written = std::to_chars(digits, digits + sizeof digits, value);
    double widened = static_cast<double>(value);
    std::from_chars(digits, written.ptr, widened);
    return widened;
}

}  // namespace Engine
