#pragma once

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/content/ContentLoader.h"
#include "engine/math/Vector2Int.h"
#include "engine/random/Random.h"
#include "engine/render/Camera.h"
#include "engine/screen/Screen.h"
#include "puzzle/board/LevelRepresentation.h"
#include "puzzle/dock/LevelDockBehavior.h"
#include "puzzle/drag/FloatingFigureBehavior.h"
#include "puzzle/figures/LevelFigure.h"
#include "puzzle/game/ActiveSession.h"
#include "puzzle/turn/LevelController.h"
#include "foundation/startup/StartupHooks.h"
#include "scenes/boot/BootScene.h"
#include "scenes/game/GameScene.h"
#include "tests/support/HeadlessPlayer.h"
#include "tests/support/BootReachesMenu.h"
#include "tests/support/OfflineBoot.h"

namespace Stonewake::Testing {

// The real "Game" scene over the real content (or a test's own content folder), booted the way
// the player boots it (the start-up modules of the boot scene, then the scene itself), with a
// fixed seed, plus the pointer moves a test needs to drag figures from the dock onto the board.
class GameSceneWorld {
public:
    // The screen belongs to the runtime, so a test that wants another size passes it here: it is
    // set before the scenes are built.
    explicit GameSceneWorld(Velmora::BlockGame::ActiveSession session = {}, std::uint32_t seed = 7,
                            const std::string& contentRoot = STONEWAKE_CONTENT_DIR,
                            Engine::Vector2Int screenSize = {Engine::ScreenInfo::DefaultWidth, Engine::ScreenInfo::DefaultHeight},
                            const std::function<void()>& beforeBootRuns = {}) {
        Engine::Screen::SetSize(screenSize.x, screenSize.y);
        setenv(Engine::ContentLoader::RootVariable, contentRoot.c_str(), 1);
        Velmora::BlockGame::ActiveSession::SetSession(session);
        // The foundation's start-up hooks, as the player registers them: the boot's consent flow
        // hands other threads' answers over through its dispatcher.
        Velmora::Core::RegisterStartupHooks(player.Runtime());
        player.AddScene(Scenes::BootSceneName, Scenes::BuildBootScene);
        player.AddScene(Scenes::GameSceneName, Scenes::BuildGameScene);
        // The boot states end in the menu, which these tests do without.
        player.AddScene("Menu", [](Engine::Scene&) {});
        player.Boot(Scenes::BootSceneName);
        KeepBootOffline();
        if (beforeBootRuns) beforeBootRuns();
        StepUntilBootReachesMenu(player);
        Engine::Random::InitState(seed);
        // "Game" is built in the next frame and starts in the one after.
        player.Scenes().LoadScene(Scenes::GameSceneName);
        player.StepFrames(2);
    }
    ~GameSceneWorld() { unsetenv(Engine::ContentLoader::RootVariable); }

    HeadlessPlayer player;

    static Velmora::BlockGame::LevelController& Level() { return *Velmora::BlockGame::LevelController::Instance(); }
    static Velmora::BlockGame::LevelRepresentation& Board() { return *Velmora::BlockGame::LevelController::LevelRepresentation(); }
    static Velmora::BlockGame::LevelDockBehavior& Dock() { return *Level().dockBehavior; }
    static Velmora::BlockGame::LevelDockElementBehavior& Slot(int index) { return *Dock().Elements().at(static_cast<std::size_t>(index)); }
    static Velmora::BlockGame::FloatingFigureBehavior& Dragged() { return *Velmora::BlockGame::FloatingFigureBehavior::Instance(); }
    static Engine::Camera& Camera() { return *Engine::Camera::Main(); }

    static Engine::Vector2 ScreenOf(Engine::Vector3 world) { return Camera().WorldToScreenPoint(world).XY(); }

    // Steps until the board's start animation is over.
    void SkipStartAnimation() {
        for (int i = 0; i < 600 && Velmora::BlockGame::LevelController::IsAnimationPlaying(); ++i) player.StepFrames(1);
        if (Velmora::BlockGame::LevelController::IsAnimationPlaying()) throw std::runtime_error("the start animation never ended");
    }

    // A figure from rows written top row first: '#' a block, '.' a hole.
    static std::shared_ptr<Velmora::BlockGame::LevelFigure> Figure(std::initializer_list<const char*> rowsTopFirst) {
        const std::vector<std::string> rows(rowsTopFirst.begin(), rowsTopFirst.end());
        const int height = static_cast<int>(rows.size());
        const int width = static_cast<int>(rows.front().size());
        std::vector<Velmora::BlockGame::PointData> points;
        int active = 0;
        for (int y = 0; y < height; ++y) {
            for (char mark : rows[static_cast<std::size_t>(height - 1 - y)]) {
                points.emplace_back(mark == '#');
                active += mark == '#' ? 1 : 0;
            }
        }
        return std::make_shared<Velmora::BlockGame::LevelFigure>(Engine::Vector2Int{width, height}, std::move(points), active);
    }

    // Puts these figures in the dock (in every slot, in order).
    static void Deal(const std::vector<std::shared_ptr<Velmora::BlockGame::LevelFigure>>& figures) { Dock().SpawnFigures(figures); }

    // Fills cells with blocks of a colour.
    static void Fill(const std::vector<Engine::Vector2Int>& cells, Velmora::BlockGame::ElementSpriteType colour) {
        for (Engine::Vector2Int cell : cells) {
            Board().Cell(cell)->PlaceElement(Velmora::BlockGame::LevelController::GetElementSprite(colour), nullptr, colour);
        }
    }

    // Presses on a dock slot and lets the pick happen.
    Engine::Vector2 Press(int slot) {
        pressedAt = ScreenOf(Slot(slot).GetTransform().Position());
        pointer = pressedAt;
        player.PointerDown(pressedAt);
        player.StepFrames(1);
        return pressedAt;
    }

    // The pointer position that brings the dragged figure's anchor square over a world point.
    Engine::Vector2 PointerFor(Engine::Vector3 anchorTarget) const {
        const Velmora::BlockGame::FloatingFigureBehavior& dragged = Dragged();
        const Velmora::BlockGame::LevelFigureVisuals& visuals = dragged.FigureVisuals();
        const float side = visuals.ElementSize();
        const Engine::Vector3 extent = visuals.FigureBounds().extents;
        const Engine::Vector2 root{anchorTarget.x - (side / 2.0f - extent.x), anchorTarget.y - (side / 2.0f - extent.y)};
        const Engine::Camera& camera = Camera();
        const float unitsPerPixel = 1.0f / camera.PixelsPerUnit();
        const float height = static_cast<float>(Engine::Screen::Height());
        const Engine::Vector3 origin = camera.ScreenToWorldPoint({0.0f, 0.0f, 0.0f});
        const float liftedBy = (dragged.targetScreenYPercentage * height - pressedAt.y) * unitsPerPixel + dragged.minOffset.y;
        const float rise = (dragged.maxOffset.y - dragged.minOffset.y) / height;
        // Pointer y for which the figure's height (pointer world y + lift + rise over the way up) is root.y.
        float y = (root.y - origin.y - liftedBy + rise * pressedAt.y) / (unitsPerPixel + rise);
        if (y < pressedAt.y) y = (root.y - origin.y - liftedBy) / unitsPerPixel;
        const float x = (root.x - origin.x) / unitsPerPixel;
        return {x, y};
    }

    // Moves the pointer so the anchor square heads for the world point, and lets the figure settle.
    void MoveAnchorTo(Engine::Vector3 anchorTarget, double seconds = 1.0) {
        pointer = PointerFor(anchorTarget);
        player.PointerMove(pointer);
        player.StepSeconds(seconds);
    }
    void MoveAnchorTo(Engine::Vector2Int cell, double seconds = 1.0) { MoveAnchorTo(Board().GridToWorldPosition(cell), seconds); }

    void Release() {
        player.PointerUp(pointer);
        player.StepFrames(1);
    }

    // Picks the figure of a slot, carries its anchor over the cell and lets go.
    void DragAndDrop(int slot, Engine::Vector2Int cell) {
        Press(slot);
        MoveAnchorTo(cell);
        Release();
    }

    static int OccupiedCount() {
        int count = 0;
        const Engine::Vector2Int size = Board().GridSize();
        for (int y = 0; y < size.y; ++y) {
            for (int x = 0; x < size.x; ++x) count += Board().Cell(x, y)->IsOccupied() ? 1 : 0;
        }
        return count;
    }

private:
    Engine::Vector2 pressedAt{};
    Engine::Vector2 pointer{};
};

}  // namespace Stonewake::Testing
