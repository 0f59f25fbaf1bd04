#include <cmath>

#include <fmt/format.h>

#include "foundation/strings/StringUtils.h"

namespace Velmora::Core {

namespace {

// The pieces every time format is made of, from a count of seconds (negative counts as 0).
struct Clock {
    int64_t minutes;
    int64_t hours;
    int64_t minuteOfHour;
    int64_t secondOfMinute;
    int64_t cents;

    explicit Clock(double seconds) {
        if (!(seconds > 0.0)) seconds = 0.0;
        minutes = static_cast<int64_t>(std::floor(seconds / 60.0));
        hours = minutes / 60;
        minuteOfHour = minutes % 60;
        secondOfMinute = static_cast<int64_t>(std::floor(seconds)) % 60;
        cents = static_cast<int64_t>(std::floor(seconds * 100.0)) % 100;
    }
};

std::string UnitString(int64_t totalSeconds, bool dropZeroSecondUnit) {
    if (totalSeconds < 0) totalSeconds = 0;
    const int64_t days = totalSeconds / 86400;
    const int64_t hours = totalSeconds / 3600 % 24;
    const int64_t minutes = totalSeconds / 60 % 60;
    const int64_t seconds = totalSeconds % 60;
    const auto pair = [dropZeroSecondUnit](int64_t lead, char leadUnit, int64_t second, char secondUnit) {
        if (dropZeroSecondUnit && second == 0) return fmt::format("{}{}", lead, leadUnit);
        return fmt::format("{}{} {:02}{}", lead, leadUnit, second, secondUnit);
    };
    if (days > 0) return pair(days, 'd', hours, 'h');
    if (hours > 0) return pair(hours, 'h', minutes, 'm');
    if (minutes > 0) return pair(minutes, 'm', seconds, 's');
    if (seconds > 0) return fmt::format("{:02}s", seconds);
    return "0s";
}

}  // namespace

std::string StringUtils::MillisecondsToTime(float time, bool printCents) {
    const Clock clock(time);
    if (printCents) return fmt::format("{:02}:{:02}:{:02}", clock.minutes, clock.secondOfMinute, clock.cents);
    return fmt::format("{:02}:{:02}", clock.minutes, clock.secondOfMinute);
}

std::string StringUtils::MillisecondsToHours(float time, bool printSeconds) {
    const Clock clock(time);
    if (printSeconds) return fmt::format("{:02}:{:02}:{:02}", clock.hours, clock.minuteOfHour, clock.secondOfMinute);
    return fmt::format("{:02}:{:02}", clock.hours, clock.minuteOfHour);
}

// With three components and ignoreIfZero, zero seconds drop the minutes too: the hours alone
// are shown. Screens were laid out around that, so it stays.
std::string StringUtils::SecondsToHours(float timeInSeconds, int32_t numberOfComponents, bool ignoreIfZero, bool useLetters) {
    const Clock clock(timeInSeconds);
    if (numberOfComponents == 2 && (clock.minuteOfHour != 0 || !ignoreIfZero)) {
        return fmt::format(fmt::runtime(useLetters ? "{:02}H{:02}M" : "{:02}:{:02}"), clock.hours, clock.minuteOfHour);
    }
    if (numberOfComponents == 3 && (clock.secondOfMinute != 0 || !ignoreIfZero)) {
        return fmt::format(fmt::runtime(useLetters ? "{:02}H{:02}M{:02}S" : "{:02}:{:02}:{:02}"), clock.hours, clock.minuteOfHour,
                           clock.secondOfMinute);
    }
    return fmt::format(fmt::runtime(useLetters ? "{:02}H" : "{:02}"), clock.hours);
}

// The seconds show only when ignoreIfZero is set and they are not 0, as the screens expect.
std::string StringUtils::SecondsToMinutes(float timeInSeconds, bool ignoreIfZero, bool useLetters) {
    const Clock clock(timeInSeconds);
    if (clock.secondOfMinute != 0 && ignoreIfZero) {
        return fmt::format(fmt::runtime(useLetters ? "{:02}M{:02}S" : "{:02}:{:02}"), clock.minutes, clock.secondOfMinute);
    }
    return fmt::format(fmt::runtime(useLetters ? "{:02}M" : "{:02}"), clock.minutes);
}

std::string StringUtils::SecondsToTimeString(int32_t seconds) { return UnitString(seconds, false); }

std::string StringUtils::TimeSpanToShortTimeString(std::chrono::duration<double> span) {
    return UnitString(static_cast<int64_t>(std::floor(span.count())), true);
}

}  // namespace Velmora::Core
