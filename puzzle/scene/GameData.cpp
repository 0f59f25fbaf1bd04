#include "puzzle/scene/GameData.h"

namespace Velmora::BlockGame {

GameData::GameData(PuzzleContent puzzle_, LevelAnimationContent animations_) : puzzle(std::move(puzzle_)), animations(std::move(animations_)) {}

std::shared_ptr<GameData> GameData::Load(Engine::ContentLoader& loader) {
    PuzzleContent puzzle = PuzzleContent::Load(loader);
    LevelAnimationContent animations = LevelAnimationContent::Read(loader.Load(LevelAnimationContent::ContentFile));
    puzzle.levelDatabase.SetAnimations(animations.defaultSpawnAnimation, animations.failAnimation);
    return std::make_shared<GameData>(std::move(puzzle), std::move(animations));
}

}  // namespace Velmora::BlockGame
