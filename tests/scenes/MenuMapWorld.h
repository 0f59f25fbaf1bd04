#pragma once

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/screen/Screen.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/events/EventSystem.h"
#include "puzzle/board/LevelSave.h"
#include "puzzle/map/MapControllerBehavior.h"
#include "puzzle/menu/UIAdventure.h"
#include "puzzle/menu/UILogin.h"
#include "shell/save/SaveController.h"
#include "shell/ui/UIController.h"
#include "tests/scenes/MenuRoadWorld.h"

namespace Stonewake::Testing {

// The real "Menu" over the real content, opened on the adventure page with the furthest reached
// level set in the save, and the map's views read back through the camera in screen pixels.
struct MenuMapWorld : MenuRoadWorld {
    Velmora::BlockGame::Map::MapControllerBehavior* map = nullptr;

    void Open(int reached) {
        using namespace Velmora::BlockGame;
        Engine::PlayerPrefs::SetInt(Velmora::Login::UILogin::FIRST_TIME_USER_KEY, 1);
        ASSERT_TRUE(StepUntil([&] { return IsLoaded("Menu") && UIController::IsDisplayed<UIAdventure>(); }));
        SaveController::GetSaveObject<LevelSave>(LevelSave::Key)->MaxReachedLevelIndex = reached;
        // Leaving the page and coming back rebuilds the map around the new furthest level.
        UIController::HidePage<UIAdventure>();
        player.StepFrames(1);
        UIController::ShowPage<UIAdventure>();
        player.StepSeconds(0.6);
        for (Engine::Object* object : player.Scenes().GetSceneByName("Menu")->RootObjects()) {
            if (object->Name() == "Menu") map = object->GetComponent<Map::MapControllerBehavior>();
        }
        ASSERT_NE(map, nullptr);
    }

    static Engine::Vector2 ScreenOf(const Engine::Component& component) {
        const Engine::Vector3 at = Engine::Camera::Main()->WorldToScreenPoint(component.GetTransform().Position());
        return {at.x, at.y};
    }

    // The node of that level among the loaded chunks, or null.
    Velmora::BlockGame::Map::MapLevelAbstractBehavior* Node(int level) const {
        for (const auto& chunk : map->Model().LoadedChunks()) {
            if (auto* view = map->ChunkView(chunk.ChunkId)) {
                if (auto* node = view->Level(level)) return node;
            }
        }
        return nullptr;
    }

    static bool OverPage(Engine::Vector2 point) {
        const Engine::EventSystem* events = Engine::EventSystem::Current();
        return events != nullptr && !events->RaycastAll(point).empty();
    }

    // A screen point in the lower half off every button and every node, to drag the map from.
    Engine::Vector2 FreePoint() const {
        for (float y = 0.3f; y < 0.6f; y += 0.02f) {
            for (float x = 0.08f; x < 0.95f; x += 0.04f) {
                const Engine::Vector2 point{x * Engine::Screen::Width(), y * Engine::Screen::Height()};
                if (OverPage(point) || NearNode(point)) continue;
                return point;
            }
        }
        ADD_FAILURE() << "no free point on the map";
        return {};
    }

    bool NearNode(Engine::Vector2 point) const {
        for (const auto& chunk : map->Model().LoadedChunks()) {
            for (int level = chunk.StartLevelCount; level < chunk.StartLevelCount + chunk.VisibleLevelsCount(); ++level) {
                const auto* node = Node(level);
                if (node != nullptr && Engine::Vector2::Distance(ScreenOf(*node), point) < 70.0f) return true;
            }
        }
        return false;
    }

    // A press and a release on the point, one frame each.
    void TapAt(Engine::Vector2 point) {
        player.PointerDown(point);
        player.StepFrames(1);
        player.PointerUp(point);
        player.StepFrames(1);
    }

    // A press, frames of dy pixels each, and a release one more dy away: a flick.
    void Fling(Engine::Vector2& pointer, float dy, int frames) {
        player.PointerDown(pointer);
        player.StepFrames(1);
        DragBy(pointer, dy, frames);
        pointer.y += dy;
        player.PointerUp(pointer);
        player.StepFrames(1);
    }

    // Moves the held pointer by dy pixels per frame.
    void DragBy(Engine::Vector2& pointer, float dy, int frames) {
        for (int i = 0; i < frames; ++i) {
            pointer.y += dy;
            player.PointerMove(pointer);
            player.StepFrames(1);
        }
    }
};

}  // namespace Stonewake::Testing
