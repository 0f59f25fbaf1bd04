#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/strings/CultureInfo.h"

namespace Velmora::Core {

// Text helpers shared by every screen that shows numbers or times, plus a hash that is the same
// on every platform and in every run. All formats are culture-independent unless they take a
// culture; the current culture is the built-in invariant one. Any thread.
class StringUtils {
public:
    // The first four bytes of the SHA-1 digest of the UTF-8 text, read little-endian.
    static int32_t GetPersistentHashCode(std::string_view target);

    // Times in seconds (negative counts as 0): "mm:ss" or "mm:ss:cc".
    static std::string MillisecondsToTime(float time, bool printCents);
    [[deprecated("Wrong method name, use SecondsToHours() instead")]]
    static std::string MillisecondsToHours(float time, bool printSeconds);
    static std::string SecondsToHours(float timeInSeconds, int32_t numberOfComponents, bool ignoreIfZero, bool useLetters);
    static std::string SecondsToMinutes(float timeInSeconds, bool ignoreIfZero, bool useLetters);
    // "2d 03h", "1h 00m", "5m 07s", "09s" or "0s".
    static std::string SecondsToTimeString(int32_t seconds);
    // As SecondsToTimeString, leaving out a second unit of 0 ("1h").
    static std::string TimeSpanToShortTimeString(std::chrono::duration<double> span);

    // Digit groups of three ("1,234,567").
    static std::string FormatGroupSeparator(int32_t number, std::string_view separator = ",");
    static std::string FormatGroupSeparator(uint64_t number, std::string_view separator = ",");
    // Thousands as "K", millions as "M", written with a numeric format such as "0.0" ("1,5K").
    static std::string FormatGroupSeparatorMK(int32_t number, std::string_view decimalFormatting);
    static std::string FormatGroupSeparatorMK(uint64_t number, std::string_view decimalFormatting);
    // Large amounts as "1.234M", "12.34K" or "1.5B" within about maxDigits characters.
    static std::string ConvertToCurrencyString(double number, int32_t maxDigits, const CultureInfo& culture = CultureInfo::Current());

    // Identifier case. A part that would have to be sentence-cased but is empty (an empty text,
    // two separators in a row, a separator at an end) throws std::out_of_range.
    static std::string ConvertToHumanReadableText(std::string_view infoName);
    static std::string ConvertToCamelCase(std::string_view currentString, char currentSeparator);
    static std::string ConvertToSentenceCase(std::string_view stringToConvert);
    // A missing text gives a missing text.
    static std::optional<std::string> ConvertToSnakeCase(const std::optional<std::string>& stringToConvert);
    static std::optional<std::string> ConvertNamespaceToSnakeCase(const std::optional<std::string>& namespaceToConvert);
    static std::optional<std::string> ToNamespaceCase(const std::optional<std::string>& stringToConvert);

    // A number's shortest plain text in the culture ("1.13", "5000"), never in exponent form.
    static std::string PlainText(double number, const CultureInfo& culture = CultureInfo::Current());
    // The same for a 32-bit float, shortest as a float: 0.635f gives "0.635", where its widened
    // double would print as 0.634999990463.
    static std::string PlainText(float number, const CultureInfo& culture = CultureInfo::Current());
    // A number in a custom numeric format of zeros and hashes ("0.0", "#,##0.##"), rounding half
    // away from zero, with the invariant separators.
    static std::string FormatNumber(double number, std::string_view format);
    // The same for a 32-bit float, rounded from the text it prints as: 0.125f with "0.00" gives
    // "0.13", and 2.675f gives "2.68" although its binary value lies below 2.675.
    static std::string FormatNumber(float number, std::string_view format);
};

}  // namespace Velmora::Core
