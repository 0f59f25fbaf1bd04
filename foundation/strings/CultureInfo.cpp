#include "foundation/strings/CultureInfo.h"

#include <stdexcept>

namespace Velmora::Core {

namespace {

const std::array<std::string, 12> EnglishMonths{"January", "February", "March",     "April",   "May",      "June",
                                                "July",    "August",   "September", "October", "November", "December"};

}  // namespace

CultureInfo::CultureInfo(std::string name_, std::string decimalSeparator_, std::string groupSeparator_,
                         std::array<std::string, 12> monthNames_)
    : name(std::move(name_)),
      decimalSeparator(std::move(decimalSeparator_)),
      groupSeparator(std::move(groupSeparator_)),
      monthNames(std::move(monthNames_)) {}

const CultureInfo& CultureInfo::Invariant() {
    static const CultureInfo invariant("", ".", ",", EnglishMonths);
    return invariant;
}

const CultureInfo& CultureInfo::English() {
    static const CultureInfo english("en", ".", ",", EnglishMonths);
    return english;
}

std::string_view CultureInfo::MonthName(int month) const {
    if (month < 1 || month > 12) throw std::out_of_range("CultureInfo.MonthName: month must be 1 to 12");
    return monthNames[static_cast<size_t>(month - 1)];
}

}  // namespace Velmora::Core
