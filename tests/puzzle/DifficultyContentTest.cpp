/*
 * Checks which difficulty tiers DifficultyContent::Read warns about, first with presets written in
 * the test and then with the shipped ones. The result of the read is dropped, since the warnings
 * in the log are what counts.
 */
#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <vector>

#include "engine/content/ContentLoader.h"
#include "engine/log/Log.h"
#include "puzzle/content/DifficultyContent.h"

namespace {

using Velmora::BlockGame::DifficultyContent;

// Collects warning lines for as long as it lives. The id is declared last, so it is destroyed
// before the lines and the mutex that the callback uses.
class WarningLines {
public:
    WarningLines() {
        id = Engine::Log::AddListener([this](Engine::LogLevel level, const std::string& line) {
            std::lock_guard lock(mutex);
            if (level == Engine::LogLevel::Warning) lines.push_back(line);
        });
    }
    std::vector<std::string> Lines() const {
        std::lock_guard lock(mutex);
        return lines;
    }

private:
    // Mutable, because the const Lines() has to lock it too.
    mutable std::mutex mutex;
    std::vector<std::string> lines;
    Engine::CallbackHandle id;
};

TEST(DifficultyContent, WarnsAboutEveryTierThatTheLowestTargetKeepsFromDeciding) {
    WarningLines warnings;
    (void)DifficultyContent::Read(Engine::ContentNode::Parse("presets.json", R"({"presets": [
        {"id": "ramp", "tiers": [{"targetScore": 500, "perfectPlacementChance": 0.1}, {"targetScore": 0, "perfectPlacementChance": 0.5},
                                 {"targetScore": 0, "perfectPlacementChance": 0.9}]},
        {"id": "flat", "tiers": [{"targetScore": 200, "perfectPlacementChance": 0.4}]}]})"));
    const std::vector<std::string> lines = warnings.Lines();
    // In "ramp" the first tier with target 0 decides, so tiers 0 and 2 are reported. The one tier
    // of "flat" is its own lowest target and gives no warning.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("presets[0].tiers[0]: this tier never applies: the tier with target score 0 decides"), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find("presets[0].tiers[2]"), std::string::npos) << lines[1];
}

TEST(DifficultyContent, EveryShippedTierCanApply) {
    WarningLines warnings;
    Engine::ContentLoader content(STONEWAKE_CONTENT_DIR);
    (void)DifficultyContent::Read(content.Load("difficulty/presets.json"));
    EXPECT_TRUE(warnings.Lines().empty());
}

}  // namespace
