#include <charconv>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/crypto/Sha1.h"
#include "foundation/strings/StringUtils.h"

namespace Velmora::Core {

namespace {

std::string Grouped(std::string digits, std::string_view separator) {
    const bool negative = !digits.empty() && digits.front() == '-';
    std::string body = negative ? digits.substr(1) : digits;
    std::string result;
    for (size_t i = 0; i < body.size(); ++i) {
        if (i > 0 && (body.size() - i) % 3 == 0) result += separator;
        result += body[i];
    }
    return negative ? "-" + result : result;
}

// A float's value as the decimal number it prints as, so 1.234f formats as 1.234 would.
double AsPrinted(float value) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    double printed = value;
    std::from_chars(buffer, result.ptr, printed);
    return printed;
}

std::string WithThousandsLetter(double number, std::string_view decimalFormatting) {
    std::string text;
    if (number >= 1'000'000.0) {
        text = StringUtils::FormatNumber(static_cast<float>(number / 1'000'000.0), decimalFormatting) + "M";
    } else if (number >= 1'000.0) {
        text = StringUtils::FormatNumber(static_cast<float>(number / 1'000.0), decimalFormatting) + "K";
    } else {
        text = fmt::format("{}", static_cast<int64_t>(number));
    }
    for (char& c : text) {
        if (c == '.') c = ',';
    }
    return text;
}

// Rounds a plain decimal text half away from zero to a number of decimals, on its digits, so
// that 0.15 with one decimal gives 0.2 as the text promises.
std::string RoundDecimalText(const std::string& text, int decimals) {
    const size_t point = text.find('.');
    std::string integers = text.substr(0, point);
    std::string fraction = point == std::string::npos ? "" : text.substr(point + 1);
    const bool roundUp = static_cast<int>(fraction.size()) > decimals && fraction[static_cast<size_t>(decimals)] >= '5';
    fraction.resize(static_cast<size_t>(decimals), '0');
    std::string digits = integers + fraction;
    if (roundUp) {
        int i = static_cast<int>(digits.size()) - 1;
        for (; i >= 0 && digits[static_cast<size_t>(i)] == '9'; --i) digits[static_cast<size_t>(i)] = '0';
        if (i < 0) {
            digits.insert(digits.begin(), '1');
        } else {
            ++digits[static_cast<size_t>(i)];
        }
    }
    const size_t integerCount = digits.size() - static_cast<size_t>(decimals);
    if (decimals == 0) return digits;
    return digits.substr(0, integerCount) + "." + digits.substr(integerCount);
}

std::string ReplaceDecimalPoint(std::string text, const CultureInfo& culture) {
    const size_t point = text.find('.');
    if (point != std::string::npos) text.replace(point, 1, culture.DecimalSeparator());
    return text;
}

// The shortest text that reads back as the same value of its own type, in fixed notation.
template <class Number>
std::string ShortestFixed(Number number, const CultureInfo& culture) {
    char buffer[400];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, number, std::chars_format::fixed);
    if (result.ec != std::errc()) return fmt::format("{}", number);
    return ReplaceDecimalPoint(std::string(buffer, result.ptr), culture);
}

}  // namespace

int32_t StringUtils::GetPersistentHashCode(std::string_view target) {
    const Engine::Sha1::Digest digest = Engine::Sha1::Hash(Engine::AsBytes(target));
    const uint32_t value = static_cast<uint32_t>(digest[0]) | static_cast<uint32_t>(digest[1]) << 8 |
                           static_cast<uint32_t>(digest[2]) << 16 | static_cast<uint32_t>(digest[3]) << 24;
    return static_cast<int32_t>(value);
}

std::string StringUtils::PlainText(double number, const CultureInfo& culture) { return ShortestFixed(number, culture); }

std::string StringUtils::PlainText(float number, const CultureInfo& culture) { return ShortestFixed(number, culture); }

std::string StringUtils::FormatNumber(float number, std::string_view format) { return FormatNumber(AsPrinted(number), format); }

std::string StringUtils::FormatNumber(double number, std::string_view format) {
    const size_t point = format.find('.');
    const std::string_view integerPart = format.substr(0, point);
    const std::string_view fractionPart = point == std::string_view::npos ? std::string_view{} : format.substr(point + 1);
    int minimumIntegers = 0, requiredDecimals = 0, optionalDecimals = 0;
    for (char c : integerPart) minimumIntegers += c == '0';
    for (char c : fractionPart) {
        if (c == '0') ++requiredDecimals;
        if (c == '#') ++optionalDecimals;
    }
    const bool group = integerPart.find(',') != std::string_view::npos;
    const int decimals = requiredDecimals + optionalDecimals;
    std::string text = RoundDecimalText(PlainText(std::fabs(number), CultureInfo::Invariant()), decimals);
    size_t dot = text.find('.');
    if (dot != std::string::npos) {
        size_t keep = text.size();
        while (keep > dot + 1 + static_cast<size_t>(requiredDecimals) && text[keep - 1] == '0') --keep;
        text.resize(keep);
        if (text.back() == '.') text.pop_back();
    }
    dot = text.find('.');
    std::string integers = text.substr(0, dot);
    const std::string fraction = dot == std::string::npos ? "" : text.substr(dot);
    if (integers == "0" && minimumIntegers == 0) integers.clear();
    while (static_cast<int>(integers.size()) < minimumIntegers) integers.insert(integers.begin(), '0');
    if (group) integers = Grouped(integers, ",");
    std::string result = integers + fraction;
    if (result.empty()) result = "0";
    const bool negative = number < 0.0 && result.find_first_not_of("0.,") != std::string::npos;
    return negative ? "-" + result : result;
}

std::string StringUtils::FormatGroupSeparator(int32_t number, std::string_view separator) {
    return Grouped(std::to_string(number), separator);
}

std::string StringUtils::FormatGroupSeparator(uint64_t number, std::string_view separator) {
    return Grouped(std::to_string(number), separator);
}

std::string StringUtils::FormatGroupSeparatorMK(int32_t number, std::string_view decimalFormatting) {
    return WithThousandsLetter(number, decimalFormatting);
}

std::string StringUtils::FormatGroupSeparatorMK(uint64_t number, std::string_view decimalFormatting) {
    return WithThousandsLetter(static_cast<double>(number), decimalFormatting);
}

// The decimals are cut from the value's own text rather than computed by flooring the binary
// value, which would show 1.13 million as "1.12M".
std::string StringUtils::ConvertToCurrencyString(double number, int32_t maxDigits, const CultureInfo& culture) {
    double value = 0.0;
    std::string_view magnitude;
    int minimumDecimals = 0;
    if (number / 1e9 >= 1.0) {
        value = number / 1e9;
        magnitude = "B";
        minimumDecimals = 1;
    } else if (number / 1e6 >= 1.0) {
        value = number / 1e6;
        magnitude = "M";
        minimumDecimals = 1;
    } else {
        value = number / 1000.0;
        if (!(value >= std::pow(10.0, maxDigits - 3))) return PlainText(number, culture);
        magnitude = "K";
    }
    const std::string text = PlainText(value, CultureInfo::Invariant());
    const size_t point = text.find('.');
    const std::string integerText = text.substr(0, point);
    const std::string fractionText = point == std::string::npos ? "" : text.substr(point + 1);
    if (!fractionText.empty()) minimumDecimals = static_cast<int>(fractionText.size());
    const int decimals = std::max(0, std::min(minimumDecimals, maxDigits - static_cast<int>(integerText.size())));
    std::string result = integerText;
    if (decimals > 0) {
        std::string digits = fractionText.substr(0, static_cast<size_t>(decimals));
        digits.resize(static_cast<size_t>(decimals), '0');
        result += std::string(culture.DecimalSeparator()) + digits;
    }
    return result + std::string(magnitude);
}

}  // namespace Velmora::Core
