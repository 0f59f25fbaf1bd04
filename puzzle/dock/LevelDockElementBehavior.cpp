/*
 * Shows one dealt figure and gives it to the floating figure when the slot is pressed. SetFigure
 * makes the slot pickable; a successful press hides the figure and leaves a callback, which brings
 * it back if the drag ends without a placement. Both the press and the dock's move check go by
 * isActive.
 */
#include "puzzle/dock/LevelDockElementBehavior.h"

#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "puzzle/dock/LevelDockBehavior.h"
#include "puzzle/drag/IFloatingFigure.h"
#include "puzzle/turn/LevelController.h"
#include "shell/ui/UIController.h"

namespace Velmora::BlockGame {

namespace {
constexpr int DockSortingOrder = 10;
}

void LevelDockElementBehavior::Awake() { collider = GetObject().GetComponent<Engine::Collider2D>(); }

void LevelDockElementBehavior::Init(LevelDockBehavior& dock) {
    levelDockBehavior = dock;
    levelFigureBehavior.Init(GetTransform());
}

void LevelDockElementBehavior::SetFigure(std::shared_ptr<LevelFigure> figure, ElementSpriteType color) {
    levelFigureBehavior.Spawn(std::move(figure), color, DockSortingOrder);
    ShowFigure(true);
    isActive = true;
    PlaySpawnAnimation();
}

void LevelDockElementBehavior::Clear() {
    // Spawn takes a colour even without a figure, so the current one is passed back.
    levelFigureBehavior.Spawn(nullptr, levelFigureBehavior.ElementSpriteType(), DockSortingOrder);
    ShowFigure(false);
    isActive = false;
}

void LevelDockElementBehavior::PlaySpawnAnimation() {
    // A bounce still running from an earlier deal would go on writing the scale alongside the new
    // one.
    spawnBounce.Kill();
    GetTransform().SetLocalScale(Engine::Vector3::Zero());
    spawnBounce = Engine::Tween::FromTo(*this, Engine::Vector3::Zero(), Engine::Vector3::One(), spawnBounceDuration,
                                        [this](Engine::Vector3 scale) { GetTransform().SetLocalScale(scale); })
                      .SetEasing(spawnBounceEase);
}

void LevelDockElementBehavior::OnObjectClicked() {
    if (LevelController::IsAnimationPlaying() || !LevelController::IsGameActive() || UIController::IsPopupOpened() || !isActive) return;
    IFloatingFigure* dragged = LevelController::FloatingFigure();
    if (dragged == nullptr || dragged->IsSelected()) return;
    // The callback outlives this call, so it holds a Ref and does nothing if the slot is gone by
    // then.
    Engine::Ref<LevelDockElementBehavior> self = this;
    const bool picked = dragged->TrySelect(Figure(), levelFigureBehavior.ElementSpriteType(), [self](bool placedOnMap) {
        if (self) self->OnFloatingFigureDropped(placedOnMap);
    });
    // A refused pick must leave the slot pickable and its figure visible.
    if (!picked) return;
    isActive = false;
    ShowFigure(false);
}

void LevelDockElementBehavior::OnFloatingFigureDropped(bool placedOnMap) {
    // The pick already hid the figure. The placement may also have dealt a new one into this slot,
    // which must not be touched here.
    if (placedOnMap) return;
    isActive = true;
    ShowFigure(true);
}

void LevelDockElementBehavior::Disable() { levelFigureBehavior.SetColor(DISABLE_COLOR); }

void LevelDockElementBehavior::SetInputEnabled(bool value) {
    if (collider) collider->SetEnabled(value);
}

void LevelDockElementBehavior::ShowFigure(bool shown) {
    if (Engine::Object* root = levelFigureBehavior.FigureObject()) root->SetActive(shown);
}

}  // namespace Velmora::BlockGame
