#include "foundation/time/CivilDate.h"

namespace Velmora::Core {

namespace {

// Days from 0001-01-01 to 1970-01-01; the conversions below count from 1970.
constexpr int64_t UnixEpochDay = 719162;

}  // namespace

// Howard Hinnant's days-from-civil and civil-from-days, exact over the whole range.
CivilDate CivilDate::FromDayNumber(int64_t daysSinceYearOne) {
    int64_t z = daysSinceYearOne - UnixEpochDay + 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t dayOfEra = z - era * 146097;
    const int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const int64_t monthPart = (5 * dayOfYear + 2) / 153;
    const int64_t day = dayOfYear - (153 * monthPart + 2) / 5 + 1;
    const int64_t month = monthPart < 10 ? monthPart + 3 : monthPart - 9;
    const int64_t year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
    return CivilDate{static_cast<int32_t>(year), static_cast<int32_t>(month), static_cast<int32_t>(day)};
}

int64_t CivilDate::DayNumber() const {
    const int64_t year = Year - (Month <= 2 ? 1 : 0);
    const int64_t era = (year >= 0 ? year : year - 399) / 400;
    const int64_t yearOfEra = year - era * 400;
    const int64_t dayOfYear = (153 * (Month > 2 ? Month - 3 : Month + 9) + 2) / 5 + Day - 1;
    const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468 + UnixEpochDay;
}

}  // namespace Velmora::Core
