#pragma once

#include <cstdint>

namespace Velmora::Core {

// A proleptic Gregorian calendar day, converted to and from days since 0001-01-01.
struct CivilDate {
    int32_t Year = 1;
    int32_t Month = 1;
    int32_t Day = 1;

    static CivilDate FromDayNumber(int64_t daysSinceYearOne);
    int64_t DayNumber() const;
};

}  // namespace Velmora::Core
