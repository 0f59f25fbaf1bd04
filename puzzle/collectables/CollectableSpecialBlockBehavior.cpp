#include "puzzle/collectables/CollectableSpecialBlockBehavior.h"

#include "puzzle/board/LevelElementBehavior.h"
#include "puzzle/collectables/Collectables.h"
#include "puzzle/figures/LevelFigureVisualsElement.h"
#include "puzzle/levels/CollectableData.h"
#include "puzzle/turn/LevelController.h"

namespace Velmora::BlockGame {

void CollectableSpecialBlockBehavior::ApplyToFigureVisual(LevelFigureVisualsElement& square) {
    if (Engine::SpriteRenderer* renderer = square.SpriteRenderer()) renderer->SetSprite(collectableData->CombinedSprite());
}

void CollectableSpecialBlockBehavior::ApplyToLevelElement(LevelElementBehavior& cell) { cell.SetSprite(collectableData->CombinedSprite()); }

void CollectableSpecialBlockBehavior::OnLevelElementCollected(LevelElementBehavior& cell) {
    if (!Collectables::IsActive()) return;
    Collectables::Add(collectableData->ID(), 1);
    Collectables::OnCollectableBlockPicked();
    LevelController::CheckWinCondition();
    Collectables::CollectableBlockPicked.Raise(*collectableData, cell.GetTransform().Position());
}

}  // namespace Velmora::BlockGame
