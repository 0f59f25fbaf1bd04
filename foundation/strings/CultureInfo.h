#pragma once

#include <array>
#include <string>
#include <string_view>

namespace Velmora::Core {

// The number and date conventions texts are written with. The game ships the built-in
// invariant and English cultures only; the current culture is the invariant one, so what the
// game shows never depends on the machine's locale. Any thread.
class CultureInfo {
public:
    static const CultureInfo& Invariant();
    static const CultureInfo& English();
    static const CultureInfo& Current() { return Invariant(); }

    std::string_view Name() const { return name; }
    std::string_view DecimalSeparator() const { return decimalSeparator; }
    std::string_view GroupSeparator() const { return groupSeparator; }
    // month 1 to 12; the "MMMM" form.
    std::string_view MonthName(int month) const;

    // A culture of our own, for callers that show another convention.
    CultureInfo(std::string name, std::string decimalSeparator, std::string groupSeparator, std::array<std::string, 12> monthNames);

private:
    std::string name;
    std::string decimalSeparator;
    std::string groupSeparator;
    std::array<std::string, 12> monthNames;
};

}  // namespace Velmora::Core
