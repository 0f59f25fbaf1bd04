#include "puzzle/content/ScoreContent.h"

namespace Velmora::BlockGame {

namespace {

int ReadAtLeast(const Engine::ContentNode& node, std::string_view field, int fallback, int minimum) {
    const int value = node.Optional<int>(field, fallback);
    if (value < minimum) node.Fail(field, "must be at least " + std::to_string(minimum));
    return value;
}

}  // namespace

ScoreData ScoreContent::ReadScore(const Engine::ContentNode& file) {
    ScoreData data;
    data.scorePerBlock = ReadAtLeast(file, "scorePerBlock", data.scorePerBlock, 0);
    data.scorePerLine = ReadAtLeast(file, "scorePerLine", data.scorePerLine, 0);
    data.scorePerMapClear = ReadAtLeast(file, "scorePerMapClear", data.scorePerMapClear, 0);
    data.scoreRequiredForReward = ReadAtLeast(file, "scoreRequiredForReward", data.scoreRequiredForReward, 0);
    return data;
}

ComboSettings ScoreContent::ReadCombo(const Engine::ContentNode& file) {
    ComboSettings settings;
    settings.comboDelay = file.Optional<float>("comboDelay", settings.comboDelay);
    if (!(settings.comboDelay >= 0.0f && settings.comboDelay <= 5.0f)) file.Fail("comboDelay", "must be from 0 to 5 seconds");
    settings.stepsResetCounter = ReadAtLeast(file, "stepsResetCounter", settings.stepsResetCounter, 1);
    settings.shakeCamera = file.Optional<bool>("shakeCamera", settings.shakeCamera);
    settings.hapticFeedback = file.Optional<bool>("hapticFeedback", settings.hapticFeedback);
    settings.defaultComboText = file.Optional<std::string>("defaultComboText", "");
    const std::vector<Engine::ContentNode> tiers = file.Array("tiers");
    if (tiers.size() < 2) file.Fail("tiers", "at least two combo tiers are needed (without a tier, lines never score)");
    for (const Engine::ContentNode& node : tiers) {
        ComboSettings::Tier tier;
        tier.comboLevel = node.Required<int>("comboLevel");
        if (tier.comboLevel < 1) node.Fail("comboLevel", "must be at least 1");
        tier.color = node.Optional<Engine::Color>("color", tier.color);
        tier.text = node.Optional<std::string>("text", "");
        if (tier.text.empty() && settings.defaultComboText.empty()) node.Fail("text", "a tier without text needs a defaultComboText");
        settings.tiers.push_back(std::move(tier));
    }
    return settings;
}

}  // namespace Velmora::BlockGame
