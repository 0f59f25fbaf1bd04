/*
 * Pins the exact text that the string helpers produce for times, numbers and names, mostly as
 * tables of actual and expected strings. The rows record rounding, padding and separators, so a
 * change to any of these breaks a row even if the new output looks reasonable. The last test also
 * fixes which inputs pass through empty and which throw.
 */
#include "foundation/strings/StringUtils.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace Velmora::Core {
namespace {

TEST(StringUtils, PersistentHashOfAbc) {
    // A literal is expected because the value has to be the same in every run, which std::hash
    // does not promise.
    EXPECT_EQ(StringUtils::GetPersistentHashCode("abc"), 910072233);
}

TEST(StringUtils, TimeFormats) {
    struct Case {
        std::string actual, expected;
    };
    // 5400 s is 1 h 30 min and 125 s is 2 min 5 s. MillisecondsToTime takes seconds despite its
    // name: 61.25 gives 1 minute, 1 second and 25 hundredths, and a negative time becomes zero.
    // SecondsToTimeString keeps a zero second unit ("1h 00m") where TimeSpanToShortTimeString
    // drops it ("1h").
    const Case cases[] = {
        {StringUtils::SecondsToHours(5400, 3, true, false), "01"},
        {StringUtils::SecondsToHours(5400, 3, false, false), "01:30:00"},
        {StringUtils::SecondsToHours(5400, 2, true, true), "01H30M"},
        {StringUtils::SecondsToMinutes(125, true, false), "02:05"},
        {StringUtils::SecondsToMinutes(125, false, false), "02"},
        {StringUtils::SecondsToMinutes(125, true, true), "02M05S"},
        {StringUtils::MillisecondsToTime(61.25f, true), "01:01:25"},
        {StringUtils::MillisecondsToTime(-5.0f, false), "00:00"},
        {StringUtils::SecondsToTimeString(3600), "1h 00m"},
        {StringUtils::SecondsToTimeString(2 * 86400 + 3 * 3600), "2d 03h"},
        {StringUtils::SecondsToTimeString(9), "09s"},
        {StringUtils::SecondsToTimeString(0), "0s"},
        {StringUtils::TimeSpanToShortTimeString(std::chrono::hours(1)), "1h"},
        {StringUtils::TimeSpanToShortTimeString(std::chrono::seconds(307)), "5m 07s"},
        {StringUtils::TimeSpanToShortTimeString(std::chrono::seconds(0)), "0s"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.actual, c.expected);
}

TEST(StringUtils, NumberFormats) {
    struct Case {
        std::string actual, expected;
    };
    // The MK form uses a decimal comma (1500 is 1.5 thousand, "1,5K") and leaves negative numbers
    // unscaled. The currency form keeps up to four digits and cuts the rest: 1.234567 million
    // gives 1.234M, where rounding would give 1.235M. It leaves 5000 whole although 12345 is
    // shortened. FormatNumber rounds: 0.15 is stored slightly below that value as a double and
    // still gives 0.2, and 9.96 carries over to 10.0.
    const Case cases[] = {
        {StringUtils::FormatGroupSeparator(1234567), "1,234,567"},
        {StringUtils::FormatGroupSeparator(1234567, "."), "1.234.567"},
        {StringUtils::FormatGroupSeparator(-1234567), "-1,234,567"},
        {StringUtils::FormatGroupSeparator(uint64_t{18446744073709551615u}), "18,446,744,073,709,551,615"},
        {StringUtils::FormatGroupSeparatorMK(1500, "0.0"), "1,5K"},
        {StringUtils::FormatGroupSeparatorMK(999, "0.0"), "999"},
        {StringUtils::FormatGroupSeparatorMK(2500000, "0.0"), "2,5M"},
        {StringUtils::FormatGroupSeparatorMK(-5000, "0.0"), "-5000"},
        {StringUtils::FormatGroupSeparatorMK(1050, "0.#"), "1,1K"},
        {StringUtils::ConvertToCurrencyString(1234567, 4), "1.234M"},
        {StringUtils::ConvertToCurrencyString(12345, 4), "12.34K"},
        {StringUtils::ConvertToCurrencyString(5000, 4), "5000"},
        {StringUtils::ConvertToCurrencyString(1130000, 4), "1.13M"},
        {StringUtils::ConvertToCurrencyString(2000000, 4), "2.0M"},
        {StringUtils::ConvertToCurrencyString(3500000000.0, 4), "3.5B"},
        {StringUtils::FormatNumber(0.15, "0.0"), "0.2"},
        {StringUtils::FormatNumber(9.96, "0.0"), "10.0"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.actual, c.expected);
}

// A float is written as it prints, not as its widened double (0.635f is 0.634999990463...).
TEST(StringUtils, FloatNumbersAreWrittenAsTheyPrint) {
    struct Case {
        std::string actual, expected;
    };
    // Rounding starts from the printed digits: 2.675f is stored as about 2.67499995, which would
    // round to 2.67, but the expected text is 2.68. Halves go away from zero, so -1.05f gives
    // -1.1. Small values are written out without an exponent.
    const Case cases[] = {
        {StringUtils::PlainText(0.635f), "0.635"},
        {StringUtils::PlainText(7.5f), "7.5"},
        {StringUtils::PlainText(12.0f), "12"},
        {StringUtils::PlainText(-0.1f), "-0.1"},
        {StringUtils::PlainText(16777216.0f), "16777216"},
        {StringUtils::PlainText(1e-7f), "0.0000001"},
        {StringUtils::PlainText(0.635), "0.635"},
        {StringUtils::FormatNumber(2.675f, "0.00"), "2.68"},
        {StringUtils::FormatNumber(0.125f, "0.00"), "0.13"},
        {StringUtils::FormatNumber(63.5f, "0.00"), "63.50"},
        {StringUtils::FormatNumber(-1.05f, "0.0"), "-1.1"},
        {StringUtils::FormatNumber(0.635f, "0.##"), "0.64"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.actual, c.expected);
}

TEST(StringUtils, CaseConversions) {
    EXPECT_EQ(StringUtils::ConvertToSnakeCase(std::string("HelloWorld")), "hello_world");
    // The space becomes one underscore and the capital W adds its own, hence two.
    EXPECT_EQ(StringUtils::ConvertToSnakeCase(std::string("Hello World")), "hello__world");
    // No string in gives no string out, which differs from an error.
    EXPECT_EQ(StringUtils::ConvertToSnakeCase(std::nullopt), std::nullopt);
    EXPECT_EQ(StringUtils::ConvertNamespaceToSnakeCase(std::string("My.GameCore")), "my.game_core");
    EXPECT_EQ(StringUtils::ToNamespaceCase(std::string("my_game.some_thing")), "MyGame.SomeThing");
    // A run of capitals stays together up to its last letter, which starts the next word: "HTTPS"
    // splits into "HTTP" and the S of "Server".
    EXPECT_EQ(StringUtils::ConvertToHumanReadableText("HTTPServerName"), "HTTP Server Name");
    EXPECT_EQ(StringUtils::ConvertToCamelCase("hello_big_world", '_'), "helloBigWorld");
    // The two separators enclose an empty word, which has no first letter to convert.
    EXPECT_THROW((void)StringUtils::ConvertToCamelCase("a__b", '_'), std::out_of_range);
    EXPECT_THROW((void)StringUtils::ConvertToSentenceCase(""), std::out_of_range);
}

}  // namespace
}  // namespace Velmora::Core
