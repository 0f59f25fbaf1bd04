/*
 * Checks how the save record is written to JSON and read back through an error string. One test
 * fixes the exact stored text, so renaming or reordering members breaks records already saved; the
 * other feeds FromJson malformed and partial input.
 */
#include "analytics/attribution/persistence/AppsflyerSaveData.h"

#include <gtest/gtest.h>

#include <string>

namespace Velmora::Persistence {
namespace {

TEST(AppsflyerSaveData, WritesTheStoredFormAndReadsItBack) {
    // Equality is checked through ToJson, so the marked login event and the 120 seconds must both
    // survive the round trip.
    AppsflyerSaveData data;
    data.LoginEventDataEventData().MarkAsSent();
    data.AddSecondsToSession(120);
    const std::string text = data.ToJson();
    EXPECT_EQ(text,
              R"({"TutorialCompletedEventData":{"IsSent":false},"LoginEventDataEventData":{"IsSent":true},"SessionDuration4500EventData":{"IsSent":false},"TotalSessionInSeconds":120})");
    std::string error;
    const auto read = AppsflyerSaveData::FromJson(text, error);
    ASSERT_TRUE(read.has_value()) << error;
    EXPECT_EQ(read->ToJson(), text);
}

TEST(AppsflyerSaveData, RefusesWhatIsNotSuchARecord) {
    // The last number, 99999999999, is a whole number but exceeds a 32-bit int, whose maximum is
    // 2147483647.
    const char* refused[] = {"", "[]", "{broken", R"({"LoginEventDataEventData":true})", R"({"LoginEventDataEventData":{"IsSent":1}})",
                             R"({"TotalSessionInSeconds":"60"})", R"({"TotalSessionInSeconds":1.5})", R"({"TotalSessionInSeconds":99999999999})"};
    for (const char* text : refused) {
        std::string error;
        EXPECT_FALSE(AppsflyerSaveData::FromJson(text, error).has_value()) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
    std::string error;
    // Absent members keep their defaults and unknown ones are ignored.
    const auto partial = AppsflyerSaveData::FromJson(R"({"SessionDuration4500EventData":{},"Unknown":3})", error);
    ASSERT_TRUE(partial.has_value());
    EXPECT_EQ(partial->ToJson(), AppsflyerSaveData().ToJson());
}

}  // namespace
}  // namespace Velmora::Persistence
