#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenCase.h"
#include "puzzle/figures/LevelFigureVisuals.h"
#include "puzzle/input/IClickableObject.h"

namespace Velmora::BlockGame {

class LevelDockBehavior;

// One dock slot: shows a dealt figure and hands it to the dragged figure when pressed. A slot is
// active (pickable), picked (hidden while dragged), empty (after its figure was placed, until
// the next deal) or disabled (grey once the level has ended).
class LevelDockElementBehavior : public Engine::Component, public IClickableObject {
public:
    static constexpr Engine::Color DISABLE_COLOR{1.0f, 1.0f, 1.0f, 0.4f};

    // Authored with the slot template: the figure's fitting box, and the bounce of a new figure.
    LevelFigureVisuals levelFigureBehavior;
    float spawnBounceDuration = 0.35f;
    Engine::Ease::Type spawnBounceEase = Engine::Ease::Type::OutBack;

    void Awake() override;

    void Init(LevelDockBehavior& dock);
    void SetFigure(std::shared_ptr<LevelFigure> figure, ElementSpriteType color);
    // Leaves the slot without a figure (a deal that brought fewer figures than slots).
    void Clear();
    void PlaySpawnAnimation();
    void OnObjectClicked() override;
    void OnFloatingFigureDropped(bool placedOnMap);
    void Disable();
    void SetInputEnabled(bool inputEnabled);

    bool IsActive() const { return isActive; }
    LevelFigureVisuals& FigureVisuals() { return levelFigureBehavior; }
    const std::shared_ptr<LevelFigure>& Figure() const { return levelFigureBehavior.Figure(); }

private:
    void ShowFigure(bool shown);

    Engine::Ref<Engine::Collider2D> collider;
    Engine::Ref<LevelDockBehavior> levelDockBehavior;
    Engine::TweenCase spawnBounce;
    bool isActive = false;
};

}  // namespace Velmora::BlockGame
