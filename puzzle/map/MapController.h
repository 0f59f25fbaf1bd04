#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/tween/Ease.h"
#include "puzzle/map/MapChunk.h"
#include "puzzle/map/MapData.h"
#include "puzzle/map/MapNodeLook.h"
#include "puzzle/map/MapPointerFrame.h"

namespace Velmora::BlockGame::Map {

// The adventure map's scrolling, without any drawing: which chunks exist and where, the drag
// (committed every frame), the inertia after a fling, the rubber bands at both ends of the map
// and presses on level nodes. The view copies chunk pictures from it each frame. Positions are
// fractions of the visible rectangle's height H from its bottom. Main thread; stepped by Update.
class MapController {
public:
    // A press shorter than this (in screen heights) is a tap on a node; a longer one is a drag.
    static constexpr float DragThreshold = 0.02f;
    static constexpr float RubberDuration = 0.3f;
    static constexpr float BandReach = 0.1f;
    static constexpr float TopKeep = 1.05f;
    static constexpr float BottomKeep = -0.05f;

    // Takes the map (at least one template with a node; the content reader makes sure), the
    // level count of the database and the visible rectangle: its height H in world units and the
    // camera's aspect. Hidden until Show.
    void Init(MapData data, int amountOfLevels, float visibleHeight, float aspect);
    // Builds the chunks around the furthest reached level and starts the per-frame work.
    void Show(int maxLevelReached);
    // Drops every chunk and stops the per-frame work and any spring or inertia.
    void Hide();
    void Update(const MapPointerFrame& pointer, float deltaTime);

    void OnPopupStateChanged(bool state);
    void EnableScroll() { scrollEnabled = true; isMouseDown = false; }
    void DisableScroll() { scrollEnabled = false; isMouseDown = false; }

    // The level a node press starts.
    std::function<void(int levelId)> onLevelPressed;

    const MapData& Data() const { return data; }
    int AmountOfLevels() const { return amountOfLevels; }
    int MaxLevelReached() const { return maxLevelReached; }
    float MapVisibleRectWidth() const { return width; }
    float MapVisibleRectHeight() const { return height; }
    bool IsShown() const { return shown; }
    bool IsTweenRunning() const { return tween.kind != TweenKind::None; }
    const std::vector<MapChunk>& LoadedChunks() const { return loadedChunks; }
    const MapChunk& LowestLoadedChunk() const { return loadedChunks.front(); }
    const MapChunk& HighestLoadedChunk() const { return loadedChunks.back(); }
    // The most chunks that can ever be loaded at once; the view pools this many per template.
    int ChunkCapacity() const { return chunkCapacity; }

    MapNodeLook LookOf(int levelId) const;
    // The level of the visible node under a point (see MapPointerFrame::mapPoint), if any.
    std::optional<int> LevelAt(Engine::Vector2 mapPoint) const;
    // A node's centre: x in world units from the centre, y in units of H from the bottom.
    Engine::Vector2 NodeCentre(const MapChunk& chunk, int node) const;

private:
    enum class TweenKind { None, Inertia, BottomRubber, TopRubber };
    struct RunningTween {
        TweenKind kind = TweenKind::None;
        float from = 0.0f;
        float to = 0.0f;
        float duration = 0.0f;
        float elapsed = 0.0f;
        Engine::Ease::Type ease = Engine::Ease::Type::Linear;
        float base = 0.0f;
    };

    const MapChunkTemplate& TemplateOf(int chunkId) const;
    MapChunk MakeChunk(int chunkId, int startLevelCount) const;
    void ScrollMap();
    void SetChunksPosition(float position);
    void CheckTopChunks();
    void CheckBottomChunks();
    const MapChunk* FirstChunkWithDisabledLevels() const;
    // The two release rules that end a movement with a spring; true when one applied.
    bool TryRubber();
    void ContinuousScroll(float velocity);
    void BottomRubber();
    void TopRubber(const MapChunk& chunk);
    void StartTween(TweenKind kind, float from, float to, float duration, Engine::Ease::Type ease, float base = 0.0f);
    void StepTween(float deltaTime);
    void HandlePress(const MapPointerFrame& pointer);
    void HandleRelease(const MapPointerFrame& pointer);

    MapData data;
    int amountOfLevels = 0;
    int maxLevelReached = 0;
    float width = 0.0f;
    float height = 1.0f;
    int chunkCapacity = 0;
    std::vector<MapChunk> loadedChunks;

    bool shown = false;
    bool scrollEnabled = true;
    bool isMouseDown = false;
    bool isPopupOpened = false;
    float mousePressPosY = 0.0f;
    float mouseReleasePosY = 0.0f;
    float currentLowestChunkPosY = 0.0f;
    float mousePrevFramePosY = 0.0f;
    float mouseMoveDeltaY = 0.0f;
    float pointerHeight = 0.0f;
    RunningTween tween;

    std::optional<int> pressedLevel;
    float pressOriginY = 0.0f;
    bool pressBecameDrag = false;
};

}  // namespace Velmora::BlockGame::Map
