#pragma once

#include <memory>

#include "engine/content/ContentLoader.h"
#include "puzzle/levels/LevelDatabase.h"
#include "puzzle/score/ComboSettings.h"
#include "puzzle/score/ScoreData.h"
#include "puzzle/skins/LevelSkinDatabase.h"

namespace Velmora::BlockGame {

// The puzzle's content, loaded and checked as a whole at start-up: figures, collectables,
// difficulty presets, adventure and classic levels, score and combo rules, board skins.
// Anything wrong throws Engine::ContentError naming the file and the field; nothing is half
// loaded. The result lives for the process.
struct PuzzleContent {
    static constexpr const char* FiguresFile = "figures/figures.json";
    static constexpr const char* CollectablesFile = "collectables/collectables.json";
    static constexpr const char* DifficultyFile = "difficulty/presets.json";
    static constexpr const char* AdventureFile = "levels/adventure.json";
    static constexpr const char* ClassicFile = "levels/classic.json";
    static constexpr const char* ScoreFile = "score/score.json";
    static constexpr const char* ComboFile = "score/combo.json";
    static constexpr const char* SkinsFile = "skins/board-skins.json";

    LevelDatabase levelDatabase;
    ScoreData scoreData;
    ComboSettings comboSettings;
    std::shared_ptr<LevelSkinDatabase> levelSkins;

    static PuzzleContent Load(Engine::ContentLoader& loader);
};

}  // namespace Velmora::BlockGame
