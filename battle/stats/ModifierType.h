#pragma once

#include <cstdint>

namespace Velmora::Stats {

// How a modifier changes a stat; totals apply the kinds in this order. Percentages are
// fractions (0.05 is 5 %).
enum class ModifierType : std::int32_t {
    ScaledFlat = 0,
    AdditivePercentage = 1,
    MultiplicativePercentage = 2,
    NonScaledFlat = 3,
    Overridden = 4,
};

}  // namespace Velmora::Stats
