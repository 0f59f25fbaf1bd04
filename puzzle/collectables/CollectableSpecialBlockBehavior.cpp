#include "puzzle/collectables/CollectableSpecialBlockBehavior.h"

#include "puzzle/board/LevelElementBehavior.h"
#include "puzzle/collectables/CollectableData.h"
#include "puzzle/collectables/Collectables.h"
#include "puzzle/figures/LevelFigureVisualsElement.h"
#include "puzzle/hud/UIGame.h"
#include "puzzle/turn/LevelController.h"
#include "shell/ui/UIController.h"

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
    const UIGame* gameUI = UIController::GetPage<UIGame>();
    UICollectablesRequirementsPanel* panel = gameUI != nullptr ? gameUI->TargetCollectablesPanel() : nullptr;
    if (panel == nullptr) return;
    panel->SpawnFloatingCollectable(*collectableData, cell.GetTransform().Position(), [](UICollectableRequirementElement* reached) {
        if (reached != nullptr) reached->OnFloatingCollectableReached();
    });
}

}  // namespace Velmora::BlockGame
