#pragma once

#include <memory>

#include "engine/content/ContentLoader.h"
#include "puzzle/animations/LevelAnimationContent.h"
#include "puzzle/content/PuzzleContent.h"

namespace Velmora::BlockGame {

// The game settings asset: the level database, the score data, the combo rules, the board skins
// and the board animations, loaded and checked from content once per process. Init registers
// it as Data, where the scene controllers find it. Main thread.
class GameData : public std::enable_shared_from_this<GameData> {
public:
    GameData(PuzzleContent puzzle_, LevelAnimationContent animations_);

    // Loads the puzzle content and the board animations; throws Engine::ContentError naming the
    // file and the field.
    static std::shared_ptr<GameData> Load(Engine::ContentLoader& loader);

    // The registered asset, or null before the start-up module has run.
    static GameData* Data() { return data.get(); }
    // Needs the asset to be held by a shared_ptr (as Load makes it); the registration keeps it alive.
    void Init() { data = shared_from_this(); }

    BlockGame::LevelDatabase& LevelDatabase() { return puzzle.levelDatabase; }
    const BlockGame::ScoreData& ScoreData() const { return puzzle.scoreData; }
    const BlockGame::ComboSettings& ComboSettings() const { return puzzle.comboSettings; }
    const std::shared_ptr<LevelSkinDatabase>& LevelSkins() const { return puzzle.levelSkins; }
    const LevelAnimationContent& Animations() const { return animations; }

private:
    static inline std::shared_ptr<GameData> data;

    PuzzleContent puzzle;
    LevelAnimationContent animations;
};

}  // namespace Velmora::BlockGame
