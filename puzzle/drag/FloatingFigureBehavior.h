#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"
#include "puzzle/drag/IFloatingFigure.h"
#include "puzzle/figures/LevelFigureVisuals.h"

namespace Velmora::BlockGame {

// The dragged figure. A pick shows it above the finger (its centre at targetScreenYPercentage of
// the screen's height, raised from minOffset to maxOffset as the finger travels up a whole
// screen); it then follows the pointer smoothly. In fixed steps its anchor square looks for the
// nearest cell where the figure fits (within snapEnableDistance, and keeps a snap until it is
// snapDisableDistance away) and previews the drop there; the figure itself never jumps. On
// release a snapped figure is placed on the board, anything else returns to its slot. Distances
// are world units. One per "Game" scene (its instance belongs to the scene's state); main thread.
class FloatingFigureBehavior final : public Engine::Component, public IFloatingFigure {
public:
    static constexpr int SortingOrder = 10;
    static constexpr Engine::Vector2Int NoCell{-1, -1};

    // Authored with the scene.
    float targetScreenYPercentage = 0.19f;
    Engine::Vector3 minOffset{0.0f, 0.5f, 0.0f};
    Engine::Vector3 maxOffset{0.0f, 2.0f, 0.0f};
    float snapEnableDistance = 1.0f;
    float snapDisableDistance = 1.5f;
    float mouseLerpSpeed = 10.0f;

    // The instance that ran Init last, or null.
    static FloatingFigureBehavior* Instance();
    // Drops a held figure unplaced and the preview with it (the battle's pause).
    static void CancelSelection();

    void Init() override;
    void Disable() override;
    void SetSize(Engine::Vector2 size) override;
    void SetBoard(const LevelRepresentation* board_) override { board = board_; }
    bool IsSelected() const override { return isSelected; }
    bool TrySelect(std::shared_ptr<LevelFigure> figure, ElementSpriteType color, PlacementCallback placementCallback) override;

    void Select(std::shared_ptr<LevelFigure> figure, ElementSpriteType color, PlacementCallback placementCallback);
    // Hides the figure and tells the picking slot whether it was placed.
    void Unselect(bool placed);

    // Where the figure heads for the pointer's current position (world units).
    Engine::Vector2 CalculateTargetPosition() const;
    // The fitting anchor nearest to the probe (the anchor square's centre), or NoCell.
    Engine::Vector2Int FindClosestValidGridPosition(Engine::Vector3 probe) const;

    bool IsSnapped() const { return isSnapped; }
    Engine::Vector2Int SnapGridPosition() const { return snapGridPosition; }
    const LevelFigureVisuals& FigureVisuals() const { return levelFigureBehavior; }

    void FixedUpdate() override;
    void Update() override;

private:
    void ClearSnap();
    void DisablePreviewAndSnap();
    void Release();

    LevelFigureVisuals levelFigureBehavior;
    const LevelRepresentation* board = nullptr;
    bool isSelected = false;
    PlacementCallback placementCallback;
    bool isSnapped = false;
    Engine::Vector3 snapPosition{};
    Engine::Vector2Int snapGridPosition = NoCell;
    Engine::Vector2Int tempSnapGridPosition = NoCell;
    Engine::Vector2 raycastFigureOffset{};
    Engine::Vector2 initialMousePosition{};
    Engine::Vector2 initialOffset{};
    Engine::Vector2 targetPosition{};
};

}  // namespace Velmora::BlockGame
