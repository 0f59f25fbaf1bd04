#pragma once

#include <functional>
#include <string>

#include "foundation/strings/CultureInfo.h"
#include "foundation/time/DateTimeOffset.h"

namespace Velmora::Core {

// A date text built piece by piece ("5 March 2024"), each piece separated by one blank.
class DateBuilder {
public:
    DateBuilder(const DateTimeOffset& dateTimeOffset, const CultureInfo& cultureInfo = CultureInfo::Current());

    DateBuilder& WithDay();
    DateBuilder& WithMonth();
    DateBuilder& WithYear();
    // Replaces every occurrence of the last word with its translation.
    DateBuilder& Localized(const std::function<std::string(const std::string&)>& translate);

    std::string ToString() const { return stringBuilder; }

private:
    void Append(std::string_view piece);

    std::string stringBuilder;
    DateTimeOffset dateTimeOffset;
    const CultureInfo& cultureInfo;
};

}  // namespace Velmora::Core
