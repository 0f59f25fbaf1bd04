/*
 * Checks that records survive the trip to JSON text and back, and how reading deals with text that
 * is incomplete, ill-fitting or malformed. A record is a struct whose VisitFields hands a visitor
 * the name and a reference for each member, so writing and reading share one list of names. The
 * tests pass a VolumeData or Profile to ToJson, then read with FromJson, which returns a new
 * record, or FromJsonInto, which fills an existing one. Members that do not fit are expected as
 * JsonShapeError after the rest has been read; text that is no record at all is expected as
 * JsonReadError with the target untouched.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/RecordJson.h"

namespace {

// Voice is 7 rather than 2, so the written number shows that the enumerator's value is stored and
// not its position.
enum class AudioType { Sound = 0, Music = 1, Voice = 7 };

struct VolumeData {
    AudioType Type = AudioType::Sound;
    float Volume = 1.0f;

    template <class V>
    void VisitFields(V& v) {
        v("AudioType", Type);
        v("Volume", Volume);
    }
};

// Coins, IsActive and Name start at values other than zero, false and empty, so a test can tell a
// member that was left alone from one that was reset.
struct Profile {
    int Coins = 10;
    bool IsActive = true;
    std::string Name = "hero";
    std::optional<std::string> Nickname;
    std::vector<VolumeData> VolumeDatas;
    std::vector<int> selectedSkins;
    std::array<int, 2> Pair{1, 2};
    VolumeData Master;
    Engine::Vector2 Offset;
    std::int64_t Ticks = 0;
    double Precise = 0.0;

    template <class V>
    void VisitFields(V& v) {
        // The strings are the JSON keys and the order of these calls is the order of the output,
        // so renaming or moving one changes the text the first test expects.
        v("Coins", Coins);
        v("IsActive", IsActive);
        v("Name", Name);
        v("Nickname", Nickname);
        v("VolumeDatas", VolumeDatas);
        v("selectedSkins", selectedSkins);
        v("Pair", Pair);
        v("Master", Master);
        v("Offset", Offset);
        v("Ticks", Ticks);
        v("Precise", Precise);
    }
};

TEST(RecordJson, WritesMembersInDeclarationOrderTheEnginesWay) {
    Profile profile;
    profile.VolumeDatas = {{AudioType::Music, 0.5f}, {AudioType::Voice, 1.0f}};
    profile.selectedSkins = {3, 0};
    profile.Offset = {0.1f, -2.0f};

    // VisitFields is not const, so writing through a const reference also shows that ToJson
    // accepts a record it may not change.
    const Profile& readOnly = profile;
    EXPECT_EQ(Engine::ToJson(readOnly),
              "{\"Coins\":10,\"IsActive\":true,\"Name\":\"hero\",\"Nickname\":null,"
              "\"VolumeDatas\":[{\"AudioType\":1,\"Volume\":0.5},{\"AudioType\":7,\"Volume\":1.0}],"
              "\"selectedSkins\":[3,0],\"Pair\":[1,2],\"Master\":{\"AudioType\":0,\"Volume\":1.0},"
              "\"Offset\":{\"x\":0.1,\"y\":-2.0},\"Ticks\":0,\"Precise\":0.0}");
}

TEST(RecordJson, RoundTripsEveryKindOfField) {
    Profile written;
    written.Coins = -42;
    written.IsActive = false;
    // Quotes and line breaks have to be escaped inside a JSON string, and the non-ASCII letters
    // take more than one byte each in UTF-8.
    written.Name = "Ærø \"quoted\"\n";
    written.Nickname = "nick";
    written.VolumeDatas = {{AudioType::Voice, 0.3f}};
    written.selectedSkins = {5, 6, 7};
    written.Pair = {9, 8};
    written.Master = {AudioType::Music, 0.7f};
    written.Offset = {1.25f, 3.0e-7f};
    // 2^63 - 1 has no exact double, which holds 53 significant bits, so a reader that went through
    // double would return another number.
    written.Ticks = std::numeric_limits<std::int64_t>::max();
    // The sum is 0.30000000000000004 and not the double nearest to 0.3, so it comes back equal
    // only if all 17 significant digits are written.
    written.Precise = 0.1 + 0.2;

    const auto read = Engine::FromJson<Profile>(Engine::ToJson(written));
    EXPECT_EQ(read.Coins, -42);
    EXPECT_FALSE(read.IsActive);
    EXPECT_EQ(read.Name, written.Name);
    EXPECT_EQ(read.Nickname, "nick");
    // Stops the test on a wrong size, because the next lines index the first element.
    ASSERT_EQ(read.VolumeDatas.size(), 1u);
    EXPECT_EQ(read.VolumeDatas[0].Type, AudioType::Voice);
    EXPECT_EQ(read.VolumeDatas[0].Volume, 0.3f);
    EXPECT_EQ(read.selectedSkins, (std::vector<int>{5, 6, 7}));
    EXPECT_EQ(read.Pair, (std::array<int, 2>{9, 8}));
    EXPECT_EQ(read.Master.Type, AudioType::Music);
    EXPECT_EQ(read.Master.Volume, 0.7f);
    EXPECT_EQ(read.Offset, written.Offset);
    EXPECT_EQ(read.Ticks, written.Ticks);
    EXPECT_EQ(read.Precise, written.Precise);
}

TEST(RecordJson, FloatsPrintInShortestFormAndReadBackExactly) {
    struct Case {
        float value;
        const char* text;
    };
    // 16777216 is 2^24, where floats stop holding every whole number. Whole values keep a ".0",
    // while the exponent form 1e-10 gets none.
    const Case cases[] = {{0.1f, "0.1"}, {0.5f, "0.5"}, {1.0f, "1.0"}, {-3.75f, "-3.75"},
                          {16777216.0f, "16777216.0"}, {1.0e-10f, "1e-10"}, {0.3f, "0.3"}};
    for (const Case& c : cases) {
        VolumeData data{AudioType::Sound, c.value};
        const std::string text = Engine::ToJson(data);
        EXPECT_EQ(text, std::string("{\"AudioType\":0,\"Volume\":") + c.text + "}");
        EXPECT_EQ(Engine::FromJson<VolumeData>(text).Volume, c.value) << text;
    }
    // Every float of a sweep survives the trip bit for bit.
    for (float value = -1000.0f; value < 1000.0f; value += 3.71f) {
        // The step 3.71 has no exact float, so the running sum lands on values with long decimal
        // forms, some 540 of them.
        VolumeData data{AudioType::Sound, value};
        ASSERT_EQ(Engine::FromJson<VolumeData>(Engine::ToJson(data)).Volume, value);
    }
}

TEST(RecordJson, MissingAndUnknownMembersKeepDefaults) {
    const struct {
        const char* text;
        int coins;
        std::size_t volumes;
    } cases[] = {
        {"{}", 10, 0},
        {"{\"Unknown\":5,\"Coins\":3}", 3, 0},
        {"{\"Coins\":7.0}", 7, 0},  // an integral number is an integer
        {"{\"VolumeDatas\":[{},{\"Volume\":0.25}]}", 10, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto read = Engine::FromJson<Profile>(c.text);
        EXPECT_EQ(read.Coins, c.coins);
        // None of the texts names IsActive or Name, so both must still hold their defaults.
        EXPECT_TRUE(read.IsActive);
        EXPECT_EQ(read.Name, "hero");
        EXPECT_EQ(read.VolumeDatas.size(), c.volumes);
    }
    // An empty object in an array still makes an element, filled with the defaults of VolumeData.
    // The second element names only its volume, so its type stays Sound.
    const auto volumes = Engine::FromJson<Profile>("{\"VolumeDatas\":[{},{\"Volume\":0.25}]}").VolumeDatas;
    EXPECT_EQ(volumes[0].Volume, 1.0f);
    EXPECT_EQ(volumes[1].Volume, 0.25f);
    EXPECT_EQ(volumes[1].Type, AudioType::Sound);
}

TEST(RecordJson, MembersThatDoNotFitAreNamedWhileTheRestIsRead) {
    // Each text also carries a good Name, before, between or after the bad members, to show that
    // reading goes on past them. Problems are joined with "; " and each is given by its path, such
    // as Pair[1]. 4294967296 is 2^32, which would wrap to 0 in 32 bits; 1e300 fits a double but
    // not a float.
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"{\"Coins\":\"3\",\"Name\":\"read\"}", "Coins: expected an integer from -2147483648 to 2147483647, found \"3\""},
        {"{\"Coins\":4294967296,\"Name\":\"read\"}", "Coins: expected an integer from -2147483648 to 2147483647, found 4294967296"},
        {"{\"Coins\":7.5,\"Name\":\"read\"}", "Coins: expected an integer from -2147483648 to 2147483647, found 7.5"},
        {"{\"Ticks\":18446744073709551616,\"Name\":\"read\"}",
         "Ticks: expected an integer from -9223372036854775808 to 9223372036854775807, found 1.8446744073709552e+19"},
        {"{\"IsActive\":1,\"Name\":\"read\",\"Pair\":[1,\"x\"]}",
         "IsActive: expected true or false, found 1; Pair[1]: expected an integer from -2147483648 to 2147483647, found \"x\""},
        {"{\"Name\":\"read\",\"VolumeDatas\":[{\"Volume\":1e300}]}", "VolumeDatas[0].Volume: expected a finite number, found 1e+300"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Declared outside the try block so that the partly filled record can be examined after
        // the throw.
        Profile read;
        try {
            Engine::FromJsonInto(read, c.text);
            ADD_FAILURE() << "accepted";
        } catch (const Engine::JsonShapeError& error) {
            EXPECT_STREQ(error.what(), c.message);
        }
        // Coins is either unfit or absent in these texts, so it keeps its default in each case.
        EXPECT_EQ(read.Coins, 10);
        EXPECT_EQ(read.Name, "read");
    }
}

TEST(RecordJson, TextThatIsNotARecordIsRefusedAndTheRecordKept) {
    const std::string deep = std::string(100, '[') + std::string(100, ']');
    // 1e400 is beyond even a double, whose largest value is about 1.8e308, so it fails as a read
    // error where 1e300 was only a member that did not fit.
    const struct {
        std::string text;
        const char* message;  // the start of it
    } cases[] = {
        {"", "not valid JSON"},
        {"{", "not valid JSON"},
        {"not json", "not valid JSON"},
        {"{\"Coins\":1,}", "Coins: not valid JSON"},
        {"{\"Coins\":1} trailing", "not valid JSON"},
        {"\"unterminated", "not valid JSON"},
        {"{\"Name\":\"\xC3\x28\"}", "Name: not valid JSON"},  // not UTF-8
        {"{\"VolumeDatas\":[{},{\"Volume\":1e400}]}", "VolumeDatas[1].Volume: number out of range"},
        {"{\"Coins\":" + deep + "}", "Coins[0][0][0]"},
        {"[1,2,3]", "expected an object, found [1,2,3]"},
        {"null", "expected an object, found null"},
        {"\"eleven\"", "expected an object, found \"eleven\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_THROW(Engine::FromJson<Profile>(c.text), Engine::JsonReadError);
        Profile kept;
        // Two of the texts give Coins a valid 1 before they go wrong. Finding 99 afterwards shows
        // that nothing is stored from text that fails.
        kept.Coins = 99;
        try {
            Engine::FromJsonInto(kept, c.text);
            ADD_FAILURE() << "accepted";
        } catch (const Engine::JsonReadError& error) {
            EXPECT_TRUE(std::string(error.what()).starts_with(c.message)) << error.what();
        }
        EXPECT_EQ(kept.Coins, 99);
    }
}

TEST(RecordJson, ReadingOverwritesOnlyNamedMembersAndNullEmptiesAnOptional) {
    Profile profile;
    profile.Coins = 5;
    profile.Nickname = "kept?";
    profile.selectedSkins = {1, 2, 3};
    // An array replaces the old elements instead of adding to them: {1, 2, 3} becomes {4}. Coins
    // is not named and stays 5.
    Engine::FromJsonInto(profile, "{\"Nickname\":null,\"selectedSkins\":[4],\"Name\":null}");
    EXPECT_EQ(profile.Coins, 5);
    EXPECT_FALSE(profile.Nickname.has_value());
    EXPECT_EQ(profile.selectedSkins, std::vector<int>{4});
    EXPECT_EQ(profile.Name, "hero");  // a plain string reads null as "not given"
}

TEST(RecordJson, FloatsThatAreNotNumbersWriteNull) {
    VolumeData data{AudioType::Sound, std::nanf("")};
    EXPECT_EQ(Engine::ToJson(data), "{\"AudioType\":0,\"Volume\":null}");
    // JSON has no NaN, so the value is lost on the way: null leaves the volume at its default of
    // 1.0.
    EXPECT_EQ(Engine::FromJson<VolumeData>(Engine::ToJson(data)).Volume, 1.0f);
}

}  // namespace
