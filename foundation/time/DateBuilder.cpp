#include "foundation/time/DateBuilder.h"

#include "foundation/time/CivilDate.h"

namespace Velmora::Core {

namespace {

CivilDate DateOf(const DateTimeOffset& value) {
    constexpr int64_t TicksPerDay = Engine::Nrbf::DateTimeValue::TicksPerSecond * 86400;
    return CivilDate::FromDayNumber(value.DateTime.Ticks / TicksPerDay);
}

}  // namespace

DateBuilder::DateBuilder(const DateTimeOffset& dateTimeOffset_, const CultureInfo& cultureInfo_)
    : dateTimeOffset(dateTimeOffset_), cultureInfo(cultureInfo_) {}

void DateBuilder::Append(std::string_view piece) {
    if (!stringBuilder.empty()) stringBuilder += ' ';
    stringBuilder += piece;
}

DateBuilder& DateBuilder::WithDay() {
    Append(std::to_string(DateOf(dateTimeOffset).Day));
    return *this;
}

DateBuilder& DateBuilder::WithMonth() {
    Append(cultureInfo.MonthName(DateOf(dateTimeOffset).Month));
    return *this;
}

DateBuilder& DateBuilder::WithYear() {
    Append(std::to_string(DateOf(dateTimeOffset).Year));
    return *this;
}

DateBuilder& DateBuilder::Localized(const std::function<std::string(const std::string&)>& translate) {
    if (stringBuilder.empty()) return *this;
    const size_t blank = stringBuilder.rfind(' ');
    const std::string word = blank == std::string::npos ? stringBuilder : stringBuilder.substr(blank + 1);
    if (word.empty()) return *this;
    const std::string translated = translate(word);
    std::string result;
    size_t from = 0;
    for (size_t at = stringBuilder.find(word); at != std::string::npos; at = stringBuilder.find(word, from)) {
        result.append(stringBuilder, from, at - from);
        result += translated;
        from = at + word.size();
    }
    result.append(stringBuilder, from, std::string::npos);
    stringBuilder = std::move(result);
    return *this;
}

}  // namespace Velmora::Core
