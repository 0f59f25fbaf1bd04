/*
 * Tests unrelated helpers side by side, from LZF compression and property list reading to layer
 * masks, system language and the UI camera search. The compression tests send generated bytes
 * through Compress and Decompress and compare them with the input; the others compare a helper's
 * answer or its error. The language test changes LANG for the whole process and restores it
 * afterwards.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "engine/random/RandomGenerator.h"
#include "engine/xml/XmlElement.h"
#include "foundation/utils/CLZF2.h"
#include "foundation/utils/DeviceInfo.h"
#include "foundation/utils/EnumAsIndex.h"
#include "foundation/utils/InputUtils.h"
#include "foundation/utils/LayerMaskExtensions.h"
#include "foundation/utils/PList.h"
#include "foundation/utils/RuntimeSettingsProvider.h"
#include "foundation/utils/UICameraFinder.h"
#include "tests/foundation/FoundationTestSupport.h"

namespace Velmora::Core {
namespace {

using Bytes = CLZF2::Bytes;

// The same size and seed give the same bytes. Of every three blocks of 37 bytes the first is noise
// and the other two cycle through 0 to 6: bytes 0 to 36 are noise, 37 to 110 are patterned.
Bytes Sample(size_t size, uint32_t seed) {
    Engine::RandomGenerator generator(seed);
    Bytes bytes(size);
    // Runs of repeats with noise between, so both literals and references appear.
    for (size_t i = 0; i < size; ++i) bytes[i] = (i / 37) % 3 == 0 ? static_cast<uint8_t>(generator.Next()) : static_cast<uint8_t>(i % 7);
    return bytes;
}

TEST(CLZF2, RoundTripsAcrossTheBoundaries) {
    // Several sizes sit at or next to limits of the LZF format: 32 literals in one run, 264 bytes
    // in one reference and 8192 bytes of reach backwards.
    for (size_t size : {size_t{1}, size_t{2}, size_t{3}, size_t{31}, size_t{32}, size_t{33}, size_t{264}, size_t{8193}, size_t{100000}}) {
        const Bytes input = Sample(size, static_cast<uint32_t>(size));
        EXPECT_EQ(CLZF2::Decompress(CLZF2::Compress(input)), input) << size;
    }
    const Bytes zeros(1 << 20, 0);
    const Bytes packed = CLZF2::Compress(zeros);
    // A long reference takes 3 bytes for up to 264, so a megabyte of zeros needs about 12,000
    // bytes, well under the 20,971 allowed.
    EXPECT_LT(packed.size(), zeros.size() / 50);
    EXPECT_EQ(CLZF2::Decompress(packed), zeros);
    EXPECT_TRUE(CLZF2::Compress({}).empty());
    EXPECT_TRUE(CLZF2::Decompress({}).empty());
}

TEST(CLZF2, CorruptAndTruncatedStreamsThrow) {
    const Bytes packed = CLZF2::Compress(Sample(5000, 9));
    // In the second stream 0x05 announces six literals and one follows. In the last, 0x20 0x05
    // asks for three bytes from six back when a single byte has been written.
    const std::vector<Bytes> bad{
        Bytes(packed.begin(), packed.end() - 1),  // truncated
        {0x05, 'a'},                              // a literal run past the end of the stream
        {0x00, 'a', 0x20, 0x05},                  // a reference before the start of the output
    };
    for (const Bytes& stream : bad) EXPECT_THROW(CLZF2::Decompress(stream), LzfError);
    Bytes small(4);
    // The low-level call reports an output that is too small by returning 0 instead of throwing.
    EXPECT_EQ(CLZF2::lzf_decompress(packed, small), 0u);
}

TEST(CLZF2, TwoThreadsCompressAtOnce) {
    const Bytes input = Sample(200000, 5);
    std::vector<Bytes> results(2);
    std::thread a([&] { results[0] = CLZF2::Compress(input); });
    std::thread b([&] { results[1] = CLZF2::Compress(input); });
    a.join();
    b.join();
    // Each thread fills its own element; working data shared between the two calls could make the
    // results differ.
    EXPECT_EQ(results[0], results[1]);
    EXPECT_EQ(CLZF2::Decompress(results[0]), input);
}

TEST(PList, ReadsEveryKindAndRefusesTheRest) {
    const std::string document = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0"><dict>
  <key>name</key><string>Stonewake</string>
  <key>level</key><integer>12</integer>
  <key>speed</key><real>1.5</real>
  <key>sound</key><true/>
  <key>nested</key><dict><key>inner</key><false/></dict>
  <key>list</key><array><integer>1</integer><string>two</string></array>
  <key>level</key><integer>13</integer>
</dict></plist>)";
    const PList plist(document);
    EXPECT_EQ(plist.at("name").Str, "Stonewake");
    // A repeated key keeps the later value, 13 and not 12.
    EXPECT_EQ(plist.at("level").Int, 13);
    EXPECT_FLOAT_EQ(plist.at("speed").Float, 1.5f);
    EXPECT_TRUE(plist.at("sound").Bool);
    EXPECT_FALSE(plist.at("nested").at("inner").Bool);
    ASSERT_EQ(plist.at("list").List.size(), 2u);
    EXPECT_EQ(plist.at("list").List[1].Str, "two");

    PList other;
    // An unsupported value or a key without one gives invalid_argument; a top level that is not a
    // dict, or an unclosed document, gives XmlError.
    EXPECT_THROW(other.Load("<plist><dict><key>d</key><date>2024</date></dict></plist>"), std::invalid_argument);
    EXPECT_THROW(other.Load("<plist><dict><key>lonely</key></dict></plist>"), std::invalid_argument);
    EXPECT_THROW(other.Load("<plist><array/></plist>"), Engine::XmlError);
    EXPECT_THROW(other.Load("<plist><dict>"), Engine::XmlError);
    other.Load("");
    EXPECT_TRUE(other.empty());
}

struct MissingSettings {
    static constexpr std::string_view TypeFullName = "Velmora.Core.MissingSettings";
    int value = 1;
    template <class V>
    void VisitFields(V& v) {
        v("value", value);
    }
};

TEST(EngineUtilities, LayerMasksLanguageSettingsAndMetrics) {
    // Bit 3 is set in 8 = 1 << 3 but not in 4 = 1 << 2. The pair 3 and 3 is accepted too, although
    // 3 lacks that bit.
    EXPECT_TRUE(LayerMaskExtensions::IsInLayerMask(3, 3));
    EXPECT_TRUE(LayerMaskExtensions::IsInLayerMask(8, 3));
    EXPECT_FALSE(LayerMaskExtensions::IsInLayerMask(4, 3));

    Testing::FoundationPlayer player;
    const char* saved = std::getenv("LANG");
    const std::string previous = saved != nullptr ? saved : "";
    // The encoding after the dot is dropped and the underscore becomes a hyphen; the C locale
    // falls back to en.
    for (const auto& [lang, expected] : std::vector<std::pair<const char*, const char*>>{{"de_DE.UTF-8", "de-DE"}, {"C", "en"}, {"", "en"}}) {
        setenv("LANG", lang, 1);
        EXPECT_EQ(DeviceInfo::GetSystemLanguage(), expected) << lang;
    }
    saved != nullptr ? setenv("LANG", previous.c_str(), 1) : unsetenv("LANG");

    EXPECT_FALSE(RuntimeSettingsProvider::Provide<MissingSettings>().has_value());

    EXPECT_GT(InputUtils::Dpi(), 0.0f);
    EXPECT_NEAR(InputUtils::ScreenToUnits() * InputUtils::UnitsToScreen(), 1.0f, 1e-4f);
    enum class Colour { Red };
    EXPECT_NO_THROW(EnumAsIndex::Of<Colour>("Colour"));
    try {
        (void)EnumAsIndex::Of<int>("Int32");
        FAIL();
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "Int32 is not an enum");
    }
}

TEST(UICameraFinder, AnUnmatchedTagFallsBackToTheMainCameraAndTheSortingLayerIsApplied) {
    Testing::FoundationPlayer player;
    Testing::LogCapture capture;
    Engine::Camera& main = Engine::Object::Create("Main").AddComponent<Engine::Camera>();
    Engine::Camera& tagged = Engine::Object::Create("Other").AddComponent<Engine::Camera>();
    tagged.tag = "UICamera";
    Engine::Object& ui = Engine::Object::Create("UI");
    // The object stays inactive until the finder's fields are set, so the finder does not begin
    // its search with default values.
    ui.SetActive(false);
    Engine::Canvas& canvas = ui.AddComponent<Engine::Canvas>();
    UICameraFinder& finder = ui.AddComponent<UICameraFinder>();
    finder.searchMode = SearchMode::Tag;
    finder.tagText = "Missing";
    finder.sortingLayer = "Overlay";
    ui.SetActive(true);
    player.StepFrames(1);
    // No camera carries the tag Missing, so the finder logs this and takes the main camera, not
    // the one tagged UICamera.
    EXPECT_EQ(canvas.WorldCamera(), &main);
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Info, "Could not find appropriate camera for UI"));
    EXPECT_EQ(canvas.SortingLayerName(), "Overlay");
}

}  // namespace
}  // namespace Velmora::Core
