/*
 * Moves a picked figure after the pointer, snaps it to cells where it fits and hands it over on
 * release. TrySelect stores the slot's callback, spawns the visuals and fixes the offsets for the
 * whole drag. While the figure is held, FixedUpdate moves it and keeps the snap and the board's
 * preview in step, and Update waits for the release, which runs through FigureRelease back into
 * Unselect. Init must come first, since Instance and CancelSelection find the figure through the
 * scene's state.
 */
#include "puzzle/drag/FloatingFigureBehavior.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Object.h"
#include "engine/core/SceneState.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/screen/Screen.h"
#include "engine/time/Time.h"
#include "puzzle/board/LevelRepresentation.h"
#include "puzzle/drag/FigureRelease.h"
#include "puzzle/drag/InputController.h"
#include "puzzle/skins/BoardSkin.h"
#include "puzzle/skins/SpriteData.h"
#include "puzzle/turn/LevelController.h"

namespace Velmora::BlockGame {

namespace {

Engine::Vector2 ScreenToWorld(const Engine::Camera& camera, Engine::Vector2 screen) {
    return camera.ScreenToWorldPoint({screen.x, screen.y, 0.0f}).XY();
}

// Halves go to the even neighbour, the way the snapping has always rounded.
int RoundHalfEven(float value) { return static_cast<int>(std::nearbyint(value)); }

// The dragged figure's part of the scene's state: the instance that ran Init last.
struct FloatingFigureState {
    Engine::Ref<FloatingFigureBehavior> floatingFigure;
};

FloatingFigureState& State() { return Engine::SceneState<FloatingFigureState>(); }

}  // namespace

FloatingFigureBehavior* FloatingFigureBehavior::Instance() { return State().floatingFigure.Get(); }

void FloatingFigureBehavior::Init() {
    State().floatingFigure = this;
    levelFigureBehavior.Init(GetTransform());
    isSelected = false;
    ClearSnap();
}

void FloatingFigureBehavior::SetSize(Engine::Vector2 size) { levelFigureBehavior.OverrideSize(size.x); }

bool FloatingFigureBehavior::TrySelect(std::shared_ptr<LevelFigure> figure, ElementSpriteType color, PlacementCallback callback) {
    // The false answer tells the pressed slot to keep its own figure, as another one is being
    // dragged.
    if (isSelected) return false;
    Select(std::move(figure), color, std::move(callback));
    return true;
}

void FloatingFigureBehavior::Select(std::shared_ptr<LevelFigure> figure, ElementSpriteType color, PlacementCallback callback) {
    if (isSelected) return;
    placementCallback = std::move(callback);
    levelFigureBehavior.Spawn(std::move(figure), color, SortingOrder);
    if (Engine::Object* root = levelFigureBehavior.FigureObject()) {
        root->GetTransform().SetLocalPosition(Engine::Vector3::Zero());
        root->SetActive(true);
    }
    const float side = levelFigureBehavior.ElementSize();
    const Engine::Vector3 extent = levelFigureBehavior.FigureBounds().extents;
    // Leads from the figure's centre to the centre of its lower-left square, the one matched
    // against anchor cells. A figure 3 by 2 with side 1 has extents 1.5 and 1, so the offset is -1
    // and -0.5.
    raycastFigureOffset = {side / 2.0f - extent.x, side / 2.0f - extent.y};

    initialMousePosition = InputController::MousePosition();
    initialOffset = {};
    if (const Engine::Camera* camera = Engine::Camera::Main()) {
        // The lift is measured once per pick and then stays constant. On a screen 2000 pixels high
        // the target is 0.19 * 2000 = 380, so a press at 200 raises the figure by the world height
        // of 180 pixels.
        const Engine::Vector2 lifted{initialMousePosition.x, targetScreenYPercentage * static_cast<float>(Engine::Screen::Height())};
        initialOffset = ScreenToWorld(*camera, lifted) - ScreenToWorld(*camera, initialMousePosition);
    }
    isSelected = true;
    targetPosition = CalculateTargetPosition();
    // Placed at the target at once; otherwise the figure would glide in from where the last drag
    // left it.
    GetTransform().SetPosition({targetPosition.x, targetPosition.y, 0.0f});
    LevelController::OnElementPicked();
}

void FloatingFigureBehavior::Unselect(bool placed) {
    if (!isSelected) return;
    if (Engine::Object* root = levelFigureBehavior.FigureObject()) root->SetActive(false);
    isSelected = false;
    // The callback is taken out and the member cleared before the call, so a new pick made inside
    // it could store its own callback without losing it. It also keeps one drag from being
    // answered twice.
    PlacementCallback taken = std::move(placementCallback);
    placementCallback = {};
    if (taken) taken(placed);
}

void FloatingFigureBehavior::Disable() {
    if (isSelected) Unselect(false);
    if (isSnapped) DisablePreviewAndSnap();
}

void FloatingFigureBehavior::CancelSelection() {
    FloatingFigureBehavior* dragged = Instance();
    if (dragged == nullptr) return;
    dragged->Unselect(false);
    dragged->DisablePreviewAndSnap();
}

void FloatingFigureBehavior::ClearSnap() {
    isSnapped = false;
    snapGridPosition = NoCell;
    tempSnapGridPosition = NoCell;
}

void FloatingFigureBehavior::DisablePreviewAndSnap() {
    LevelController::DisablePreview();
    ClearSnap();
}

Engine::Vector2 FloatingFigureBehavior::CalculateTargetPosition() const {
    const Engine::Camera* camera = Engine::Camera::Main();
    // With no camera the last target is kept, so the figure holds its course.
    if (camera == nullptr) return targetPosition;
    const Engine::Vector2 pointer = InputController::MousePosition();
    // At least 1, so a screen size of zero can't cause a division by zero.
    const float width = static_cast<float>(std::max(1, Engine::Screen::Width()));
    const float height = static_cast<float>(std::max(1, Engine::Screen::Height()));
    const float dx = (pointer.x - initialMousePosition.x) / width;
    // Only upward travel counts: a finger below its starting point gives 0, and thus minOffset.y.
    const float dy = std::clamp((pointer.y - initialMousePosition.y) / height, 0.0f, 1.0f);
    const Engine::Vector2 world = ScreenToWorld(*camera, pointer);
    const float side = dx < 0.0f ? -1.0f : 1.0f;
    // The sideways offset is mirrored by the drag's direction, and the upward one grows with dy.
    // With the defaults, a finger a quarter of the screen higher adds 0.5 + 0.25 * 1.5 = 0.875 to
    // y and nothing to x.
    return {world.x + initialOffset.x + side * (minOffset.x + std::min(std::fabs(dx), 1.0f) * (maxOffset.x - minOffset.x)),
            world.y + initialOffset.y + minOffset.y + dy * (maxOffset.y - minOffset.y)};
}

Engine::Vector2Int FloatingFigureBehavior::FindClosestValidGridPosition(Engine::Vector3 probe) const {
    const LevelFigure* figure = levelFigureBehavior.Figure().get();
    if (board == nullptr || figure == nullptr) return NoCell;
    const Engine::Vector2 cell = board->ElementSize();
    const Engine::Vector2Int grid = board->GridSize();
    // Both sizes are divisors below.
    if (cell.x <= 0.0f || cell.y <= 0.0f) return NoCell;

    // Cells the enable distance can span, plus one for the probe's place within its own cell. For
    // a cell of 0.6 and a distance of 1, ceil(1.67) + 1 = 3, a window of 7 by 7 anchors.
    const int radius = static_cast<int>(std::ceil(snapEnableDistance / std::min(cell.x, cell.y))) + 1;
    Engine::Vector2Int centre = board->WorldToGridPosition(probe);
    if (centre == NoCell) {
        // Off the board: the cell the probe would be in, counted from a board centred on the origin.
        centre = {RoundHalfEven(probe.x / cell.x + static_cast<float>(grid.x) / 2.0f),
                  RoundHalfEven(probe.y / cell.y + static_cast<float>(grid.y) / 2.0f)};
    }

    Engine::Vector2Int best = NoCell;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (int x = centre.x - radius; x <= centre.x + radius; ++x) {
        if (x < 0 || x >= grid.x) continue;
        for (int y = centre.y - radius; y <= centre.y + radius; ++y) {
            if (y < 0 || y >= grid.y) continue;
            const Engine::Vector2Int anchor{x, y};
            // Anchors that don't fit drop out before distances are compared, so the result is the
            // nearest fitting cell, not simply the nearest cell.
            if (!board->CanPlaceElement(*figure, anchor)) continue;
            const Engine::Vector3 world = board->GridToWorldPosition(anchor);
            const float dx = probe.x - world.x;
            const float dy = probe.y - world.y;
            const float distance = std::sqrt(probe.z * probe.z + dx * dx + dy * dy);
            // The current snap stays a candidate for longer than a new one, which stops flicker at
            // the edge of the range. At 1.2 away the current cell still counts and a new one
            // doesn't, yet a new cell at 0.9 wins by being nearer.
            const bool current = isSnapped && anchor == snapGridPosition;
            if (distance > (current ? snapDisableDistance : snapEnableDistance)) continue;
            // On equal distances the first anchor found stays, which is the one with the lower x,
            // then the lower y.
            if (distance < bestDistance) {
                bestDistance = distance;
                best = anchor;
            }
        }
    }
    return best;
}

void FloatingFigureBehavior::FixedUpdate() {
    if (!isSelected) return;
    targetPosition = CalculateTargetPosition();
    Engine::Transform& transform = GetTransform();
    // The share of the remaining way covered per step: 10 * 0.02 = 0.2 for a step of 0.02 s. The
    // clamp keeps a long step from overshooting the target.
    const float step = Engine::Mathf::Clamp01(mouseLerpSpeed * Engine::Time::FixedDeltaTime());
    transform.SetPosition(Engine::Vector3::LerpUnclamped(transform.Position(), {targetPosition.x, targetPosition.y, 0.0f}, step));

    const Engine::Transform* root = levelFigureBehavior.Transform();
    const Engine::Vector3 rootPosition = root != nullptr ? root->Position() : transform.Position();
    const Engine::Vector3 probe{rootPosition.x + raycastFigureOffset.x, rootPosition.y + raycastFigureOffset.y, rootPosition.z};

    // Tested against the stored position before the search, because a search that finds nothing
    // leaves the snap alone. This is where a snap ends when no other cell replaces it.
    if (isSnapped && Engine::Vector3::Distance(probe, snapPosition) > snapDisableDistance) {
        DisablePreviewAndSnap();
        return;
    }
    tempSnapGridPosition = FindClosestValidGridPosition(probe);
    // NoCell keeps the present snap until the distance test above ends it, and an unchanged cell
    // needs no new preview.
    if (tempSnapGridPosition.x == -1 || tempSnapGridPosition.y == -1 || tempSnapGridPosition == snapGridPosition) return;

    // The old preview goes first, or its cells would stay marked next to the new ones.
    if (isSnapped) LevelController::DisablePreview();
    snapGridPosition = tempSnapGridPosition;
    isSnapped = true;
    snapPosition = board != nullptr ? board->GridToWorldPosition(snapGridPosition) : Engine::Vector3{};
    const std::shared_ptr<LevelFigure>& figure = levelFigureBehavior.Figure();
    // The snap is already set, so without sprite data the figure can still be placed, just with no
    // preview.
    if (const SpriteData* spriteData = BoardSkin::GetSpriteData(levelFigureBehavior.ElementSpriteType()); spriteData && figure) {
        LevelController::EnablePreview(*spriteData, *figure, snapGridPosition);
    }
}

void FloatingFigureBehavior::Update() {
    // When the game stops being active during a drag, the figure goes back to its slot and its
    // preview is removed.
    if (!LevelController::IsGameActive()) {
        if (isSelected) Unselect(false);
        if (isSnapped) DisablePreviewAndSnap();
        return;
    }
    const Engine::InputAction* click = InputController::ClickAction();
    if (!isSelected || click == nullptr || !click->WasReleasedThisFrame()) return;
    Release();
}

void FloatingFigureBehavior::Release() {
    // Held here: the slot's callback and the board may deal new figures while this runs.
    const std::shared_ptr<LevelFigure> figure = levelFigureBehavior.Figure();
    // Without a snap, NoCell makes Run send the figure back. Unselect runs inside this call, so
    // the drag is over before it returns.
    FigureRelease::Run(figure, levelFigureBehavior.SkinSprite(), levelFigureBehavior.ElementSpriteType(), isSnapped ? snapGridPosition : NoCell,
                       [this](bool placed) { Unselect(placed); });
    // Has to follow Run, which is given the snap cell; it clears the preview whether or not the
    // figure was placed.
    DisablePreviewAndSnap();
}

}  // namespace Velmora::BlockGame
