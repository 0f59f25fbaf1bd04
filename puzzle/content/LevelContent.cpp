#include "puzzle/content/LevelContent.h"

#include <algorithm>
#include <fmt/format.h>
#include <string>

#include "puzzle/board/BoardGrid.h"

namespace Velmora::BlockGame {

namespace {

ElementSpriteType ReadColour(const Engine::ContentNode& node) {
    const auto name = node.As<std::string>();
    const auto colour = ParseElementSpriteType(name);
    if (!colour) node.Fail("unknown colour \"" + name + "\" (expected Red, Orange, Yellow, Green, Cyan, Blue or Purple)");
    return *colour;
}

float ReadFraction(const Engine::ContentNode& node, std::string_view field, float fallback) {
    const float value = node.Optional<float>(field, fallback);
    if (!(value >= 0.0f && value <= 1.0f)) node.Fail(field, "must be from 0 to 1");
    return value;
}

void CheckCollectable(const Engine::ContentNode& node, std::string_view field, const std::vector<CollectableRecord>& collectables) {
    const auto id = node.Required<std::string>(field);
    const bool known = std::any_of(collectables.begin(), collectables.end(), [&](const CollectableRecord& c) { return c.id == id; });
    if (!known) node.Fail(field, "unknown collectable \"" + id + "\"");
}

LevelSettings ReadLevelSettings(const Engine::ContentNode& node, const DifficultyContent::Catalog& presets) {
    LevelSettings settings;
    settings.size = node.Optional<Engine::Vector2Int>("size", settings.size);
    if (settings.size.x < 1 || settings.size.y < 1 || settings.size.x > BoardGrid::MaxSide || settings.size.y > BoardGrid::MaxSide) {
        node.Fail("size", fmt::format("each side must be 1 to {}", BoardGrid::MaxSide));
    }
    settings.useRandomColorsForDockFigures = node.Optional<bool>("useRandomColorsForDockFigures", true);
    if (node.Has("dockFiguresColors")) {
        for (const Engine::ContentNode& colour : node.Array("dockFiguresColors")) settings.dockFiguresColors.push_back(ReadColour(colour));
    }
    if (!settings.useRandomColorsForDockFigures && settings.dockFiguresColors.empty()) {
        node.Fail("dockFiguresColors", "a level without random colours must list at least one colour");
    }
    if (node.Has("difficultyPreset")) settings.difficultyPreset = presets.Resolve(node, "difficultyPreset");
    return settings;
}

LevelRequirementType ReadRequirementType(const Engine::ContentNode& node) {
    const auto name = node.Required<std::string>("requirementType");
    if (name == "Score") return LevelRequirementType::Score;
    if (name == "Collectables") return LevelRequirementType::Collectables;
    if (name == "Battle") return LevelRequirementType::Battle;
    node.Fail("requirementType", "expected Score, Collectables or Battle");
}

std::vector<RequirementCollectableData> ReadRequirements(const Engine::ContentNode& node, const std::vector<CollectableRecord>& collectables) {
    const std::vector<Engine::ContentNode> entries = node.Array("requirementCollectables");
    if (entries.empty()) node.Fail("requirementCollectables", "a collectables level needs at least one requirement");
    std::vector<RequirementCollectableData> requirements;
    for (const Engine::ContentNode& entry : entries) {
        CheckCollectable(entry, "collectableName", collectables);
        const auto name = entry.Required<std::string>("collectableName");
        for (const RequirementCollectableData& earlier : requirements) {
            if (earlier.CollectableName() == name) entry.Fail("collectableName", "\"" + name + "\" is already required by this level");
        }
        const int amount = entry.Required<int>("amount");
        if (amount < 1) entry.Fail("amount", "must be at least 1");
        requirements.emplace_back(name, amount);
    }
    return requirements;
}

std::vector<AdventurePreloadLevelData> ReadPreloads(const Engine::ContentNode& node, Engine::Vector2Int size,
                                                    const std::vector<CollectableRecord>& collectables) {
    std::vector<AdventurePreloadLevelData> preloads;
    if (!node.Has("preloadLevelData")) return preloads;
    for (const Engine::ContentNode& entry : node.Array("preloadLevelData")) {
        const auto position = entry.Required<Engine::Vector2Int>("position");
        if (position.x < 0 || position.y < 0 || position.x >= size.x || position.y >= size.y) {
            entry.Fail("position", fmt::format("the cell lies outside the {} × {} board", size.x, size.y));
        }
        const bool random = entry.Optional<bool>("useRandomSprite", false);
        const ElementSpriteType colour = random ? ElementSpriteType::Red : ReadColour(entry.Field("spriteType"));
        std::string collectable;
        if (entry.Has("collectableName")) {
            CheckCollectable(entry, "collectableName", collectables);
            collectable = entry.Required<std::string>("collectableName");
        }
        preloads.emplace_back(position, random, colour, std::move(collectable));
    }
    return preloads;
}

}  // namespace

std::vector<AdventureModeLevelData> LevelContent::ReadAdventure(const Engine::ContentNode& file, const DifficultyContent::Catalog& presets,
                                                                const std::vector<CollectableRecord>& collectables) {
    const std::vector<Engine::ContentNode> nodes = file.Array("levels");
    if (nodes.empty()) file.Fail("levels", "at least one adventure level is needed");
    std::vector<AdventureModeLevelData> levels;
    levels.reserve(nodes.size());
    for (const Engine::ContentNode& node : nodes) {
        LevelSettings level = ReadLevelSettings(node, presets);
        AdventureLevelSettings adventure;
        adventure.useInRandomizer = node.Optional<bool>("useInRandomizer", false);
        adventure.requirementType = ReadRequirementType(node);
        if (adventure.requirementType == LevelRequirementType::Score) {
            adventure.requirementScore = node.Required<int>("requirementScore");
            if (adventure.requirementScore < 1) node.Fail("requirementScore", "must be at least 1");
        }
        if (adventure.requirementType == LevelRequirementType::Collectables) {
            adventure.requirementCollectables = ReadRequirements(node, collectables);
        }
        adventure.collectableBlocksPercent = ReadFraction(node, "collectableBlocksPercent", adventure.collectableBlocksPercent);
        adventure.collectableSpawnChance = ReadFraction(node, "collectableSpawnChance", adventure.collectableSpawnChance);
        adventure.preloadLevelData = ReadPreloads(node, level.size, collectables);
        levels.emplace_back(std::move(level), std::move(adventure));
    }
    return levels;
}

InfiniteModeLevelData LevelContent::ReadClassic(const Engine::ContentNode& file, const DifficultyContent::Catalog& presets) {
    return InfiniteModeLevelData(ReadLevelSettings(file, presets));
}

}  // namespace Velmora::BlockGame
