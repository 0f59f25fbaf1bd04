#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/render/text/Font.h"
#include "engine/render/text/TextLayout.h"
#include "engine/render/text/TextRun.h"
#include "tests/support/HeadlessPlayer.h"

namespace Stonewake::Testing {
namespace {

using Engine::Color;
using Engine::TextRun;
using Engine::TextSettings;

const Color White = Color::White();
const Color Orange = Color::FromBytes(0xff, 0xa5, 0x00);

TEST(RichText, SplitsColourTagsIntoRuns) {
    struct Case {
        std::string text;
        std::vector<TextRun> runs;
    };
    const Case cases[] = {
        {"plain", {{"plain", White}}},
        {"<color=#ffa500>UICAMERAFINDER</color> missing", {{"UICAMERAFINDER", Orange}, {" missing", White}}},
        {"10% -> <color=#FF0000>15%</color>", {{"10% -> ", White}, {"15%", Color{1, 0, 0, 1}}}},
        {"<color=#00FF00>a<color=#0000FF>b</color>c</color>d",
         {{"a", Color{0, 1, 0, 1}}, {"b", Color{0, 0, 1, 1}}, {"c", Color{0, 1, 0, 1}}, {"d", White}}},
        {"<color=#00FF0080>half</color>", {{"half", Color::FromBytes(0, 255, 0, 128)}}},
        {"<color=red>kept</color>", {{"<color=red>kept", White}}},
        {"x</color>y", {{"xy", White}}},
        {"<color=#12345", {{"<color=#12345", White}}},
        {"", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(Engine::ParseRichText(c.text, White), c.runs) << c.text;
    EXPECT_EQ(Engine::ParseRichText("<color=#FF0000>x</color>", White, false), (std::vector<TextRun>{{"<color=#FF0000>x</color>", White}}));
    EXPECT_EQ(Engine::StripRichText("<color=#FFFFFF>MAX</color>!"), "MAX!");
}

// Every character is 10 pixels wide, so line breaks are easy to predict.
float FixedWidth(std::string_view text) { return static_cast<float>(text.size()) * 10.0f; }

TEST(TextLayout, WrapsAtSpacesBreaksLongWordsAndAligns) {
    TextSettings settings;
    settings.maxWidth = 60;
    settings.alignment = Engine::TextAlignment::Right;
    const auto layout = Engine::TextLayout::Build("ab cd efgh\nijklmnopq", settings, FixedWidth, 12, 15);
    std::vector<std::string> lines;
    for (const auto& line : layout.Lines()) lines.push_back(line.runs.empty() ? "" : line.runs.front().text);
    EXPECT_EQ(lines, (std::vector<std::string>{"ab cd", "efgh", "ijklmn", "opq"}));
    EXPECT_FLOAT_EQ(layout.Width(), 60);
    EXPECT_FLOAT_EQ(layout.Height(), 12 + 3 * 15);
    EXPECT_FLOAT_EQ(layout.Lines()[1].x, 20) << "right aligned within the widest line";

    settings.maxWidth = 0;
    const auto colours = Engine::TextLayout::Build("a<color=#FF0000>bc</color>", settings, FixedWidth, 12, 15);
    ASSERT_EQ(colours.Lines().size(), 1u);
    EXPECT_EQ(colours.Lines()[0].runs.size(), 2u);
    EXPECT_FLOAT_EQ(colours.Width(), 30) << "tags take no room";
}

class FontTest : public ::testing::Test {
protected:
    void SetUp() override {
        font = Engine::Font::Load(Engine::Font::DebianRegularPath, Engine::Font::DebianBoldPath);
        ASSERT_TRUE(font) << "DejaVu Sans (fonts-dejavu-core) must be installed";
    }
    std::shared_ptr<Engine::Font> font;
};

TEST_F(FontTest, MeasuresTextByLengthSizeAndLines) {
    TextSettings small;
    small.pixelSize = 20;
    TextSettings large = small;
    large.pixelSize = 40;
    const auto one = font->Measure("Moves", small);
    EXPECT_GT(one.x, 20);
    EXPECT_NEAR(one.y, font->LineHeight(20), 3);
    EXPECT_NEAR(font->Measure("Moves", large).x, 2 * one.x, 3);
    EXPECT_GT(font->Measure("Moves Moves", small).x, one.x);
    EXPECT_FLOAT_EQ(font->Measure("<color=#FF0000>Moves</color>", small).x, one.x);
    EXPECT_EQ(font->Measure("", small), (Engine::Vector2{0, 0}));

    TextSettings narrow = small;
    narrow.maxWidth = one.x * 1.2f;
    const auto wrapped = font->Measure("Moves Moves Moves", narrow);
    EXPECT_LE(wrapped.x, narrow.maxWidth);
    EXPECT_GT(wrapped.y, 2.5f * one.y);
    EXPECT_FLOAT_EQ(font->PreferredWidth("Moves Moves Moves", narrow), font->Measure("Moves Moves Moves", small).x);
}

TEST_F(FontTest, RasterisesRunsInTheirColoursAndCachesTheResult) {
    TextSettings settings;
    settings.pixelSize = 32;
    settings.color = Color{0, 0, 1, 1};
    const std::string text = "<color=#FF0000>MMM</color>MMM";
    auto texture = font->Rasterize(text, settings);
    const auto size = font->Measure(text, settings);
    EXPECT_EQ(texture->Width(), static_cast<int>(std::ceil(size.x)));
    EXPECT_EQ(texture->Height(), static_cast<int>(std::ceil(size.y)));

    // The left half holds red glyphs, the right half blue ones.
    int red = 0, blue = 0, other = 0;
    for (int y = 0; y < texture->Height(); ++y) {
        for (int x = 0; x < texture->Width(); ++x) {
            const auto p = texture->GetPixel32(x, y);
            if (p.a < 200) continue;
            const bool left = x < texture->Width() / 2;
            if (p.r > 200 && p.b < 50 && left) ++red;
            else if (p.b > 200 && p.r < 50 && !left) ++blue;
            else ++other;
        }
    }
    EXPECT_GT(red, 50);
    EXPECT_GT(blue, 50);
    EXPECT_EQ(other, 0);

    EXPECT_EQ(font->Rasterize(text, settings), texture) << "the same text and settings come from the cache";
    settings.color = Color{0, 1, 0, 1};
    EXPECT_NE(font->Rasterize(text, settings), texture);
    auto empty = font->Rasterize("", settings);
    EXPECT_EQ(empty->Width(), 1);
    EXPECT_EQ(empty->GetPixel32(0, 0).a, 0);
}

TEST_F(FontTest, BoldIsWiderAndAMissingFontIsReportedNotFatal) {
    TextSettings regular;
    TextSettings bold;
    bold.style = Engine::FontStyle::Bold;
    EXPECT_GT(font->Measure("Stonewake", bold).x, font->Measure("Stonewake", regular).x);

    std::vector<std::string> errors;
    Engine::CallbackHandle listener = Engine::Log::AddListener([&](Engine::LogLevel level, const std::string& line) {
        if (level == Engine::LogLevel::Error) errors.push_back(line);
    });
    EXPECT_EQ(Engine::Font::Load("/nonexistent/font.ttf"), nullptr);
    // The default font belongs to a runtime.
    HeadlessPlayer player;
    Engine::Font::SetDefaultFontPath("/nonexistent/font.ttf");
    EXPECT_EQ(Engine::Font::Default(), nullptr);
    listener.Reset();
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors.front().find("[Font]"), std::string::npos);

    Engine::Font::SetDefaultFontPath({});
    ASSERT_TRUE(Engine::Font::Default());
    EXPECT_EQ(Engine::Font::Default()->RegularPath(), Engine::Font::DebianRegularPath);
}

}  // namespace
}  // namespace Stonewake::Testing
