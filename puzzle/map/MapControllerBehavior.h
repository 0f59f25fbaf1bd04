#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/pool/ObjectPool.h"
#include "engine/render/Camera.h"
#include "puzzle/map/MapChunkBehavior.h"
#include "puzzle/map/MapController.h"
#include "puzzle/map/MapData.h"
#include "shell/ui/IPopupWindow.h"

namespace Velmora::BlockGame::Map {

// The adventure map on screen: a component of the menu's root object that feeds the pointer to
// the map's model (MapController) every frame and shows the model's chunks as pooled copies of
// the chunk templates, one pool per template, filled when the map is set up, so streaming takes
// and returns copies and makes none. A press is hit-tested through the main camera; a press that
// lands on a page's button is the page's, not the map's. Main thread.
class MapControllerBehavior final : public Engine::Component {
public:
    // Authored with the scene: the map, one chunk template per template of the map in the same
    // order (kept in a hidden object), and the road a node press takes to start its level.
    MapData mapData;
    std::vector<Engine::Ref<MapChunkBehavior>> chunkTemplates;
    std::function<void(int levelIndex)> startLevel;

    // It owns its pools, so it is never copied with its object.
    MapControllerBehavior() = default;
    MapControllerBehavior(const MapControllerBehavior&) = delete;
    MapControllerBehavior& operator=(const MapControllerBehavior&) = delete;

    // Reads the main camera's view (H = 2 x its orthographic size, and its aspect), sets up the
    // model with the level database's count and fills the pools; listens to popups from then
    // on. Logs and stays hidden without a camera or with a template missing.
    void Init(int amountOfLevels);
    // Builds the chunks around the furthest reached level and follows the pointer.
    void Show(int maxLevelReached);
    // Returns every chunk copy to its pool and stops the drag and any spring or inertia.
    void Hide();
    void OnPopupStateChanged(IPopupWindow* popup, bool state);

    const MapController& Model() const { return model; }
    MapController& Model() { return model; }
    // The camera's position when the map was set up: the middle of the visible rectangle.
    Engine::Vector2 ViewCentre() const { return viewCentre; }
    // The copy showing that chunk number, or null when it is not loaded.
    MapChunkBehavior* ChunkView(int chunkId) const;
    int ChunkViewCount() const { return static_cast<int>(views.size()); }
    // Copies the pools hold, taken or free.
    int PooledCopyCount() const;

    void Update() override;
    void OnDestroy() override;

private:
    struct LoadedCopy {
        int chunkId = 0;
        int templateIndex = 0;
        Engine::Ref<MapChunkBehavior> view;
    };

    MapPointerFrame ReadPointer() const;
    // Makes the copies match the model's chunks: returns the ones scrolled out, takes the ones
    // scrolled in, and places all of them.
    void SyncViews();
    void PressNode(int levelId);

    MapController model;
    Engine::Ref<Engine::Camera> camera;
    Engine::Vector2 viewCentre;
    bool initialised = false;
    std::vector<std::unique_ptr<Engine::ObjectPool>> pools;
    std::vector<LoadedCopy> views;
    std::optional<int> pressedLevel;
};

}  // namespace Velmora::BlockGame::Map
