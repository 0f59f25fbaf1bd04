/*
 * Drives the map model from the engine's frame and mirrors its chunk list with pooled objects.
 * Update reads the pointer, steps the model, matches the copies to the model's chunks and only
 * then acts on a node press that the model reported during the step. Until Init has succeeded,
 * Show, Hide and Update return without doing anything. Each entry in views ties a chunk id to its
 * copy and to the pool that the copy must go back to.
 */
#include "puzzle/map/MapControllerBehavior.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/Object.h"
#include "engine/input/InputAction.h"
#include "engine/screen/Screen.h"
#include "engine/time/Time.h"
#include "engine/ui/events/EventSystem.h"
#include "foundation/logging/Debug.h"
#include "puzzle/drag/InputController.h"
#include "shell/ui/UIController.h"

namespace Velmora::BlockGame::Map {

void MapControllerBehavior::Init(int amountOfLevels) {
    Engine::Camera* main = Engine::Camera::Main();
    if (main == nullptr) {
        Debug::LogError("[MapController] The scene has no main camera: the map stays hidden.");
        return;
    }
    const std::size_t templates = mapData.chunks.size();
    // Pools and chunks are both indexed by template number, so the two lists must match in length
    // and have no empty entry. This is checked before any state changes, and a failure leaves
    // initialised false.
    const bool complete = templates > 0 && chunkTemplates.size() == templates &&
                          std::all_of(chunkTemplates.begin(), chunkTemplates.end(), [](const auto& chunk) { return bool(chunk); });
    if (!complete) {
        Debug::LogError("[MapController] Every chunk template of the map needs its picture: the map stays hidden.");
        return;
    }
    camera = main;
    const Engine::Vector3 position = main->GetTransform().Position();
    viewCentre = {position.x, position.y};
    model.Init(mapData, amountOfLevels, 2.0f * main->orthographicSize, main->Aspect());
    // Only records the level; the model is still in the middle of handling the release when it
    // calls this.
    model.onLevelPressed = [this](int levelId) { pressedLevel = levelId; };

    // Chunk n uses template n mod count, so no window of ChunkCapacity neighbours holds more
    // copies of one template than this.
    const int count = static_cast<int>(templates);
    // Division rounded up: a capacity of 5 with 2 templates needs 3 copies of each.
    const int perTemplate = (model.ChunkCapacity() + count - 1) / count;
    pools.clear();
    for (std::size_t i = 0; i < templates; ++i) {
        const Engine::Object& source = chunkTemplates[i]->GetObject();
        auto pool = std::make_unique<Engine::ObjectPool>(source, "Map Chunks " + source.Name(), &GetTransform());
        std::vector<Engine::Object*> taken;
        // All copies are taken before any is returned. Returning each one at once could let the
        // pool hand out the same copy again, and it would not fill up.
        for (int copy = 0; copy < perTemplate; ++copy) taken.push_back(pool->Take());
        for (Engine::Object* copy : taken) {
            if (copy != nullptr) pool->Return(*copy);
        }
        pools.push_back(std::move(pool));
    }
    views.clear();
    views.reserve(static_cast<std::size_t>(model.ChunkCapacity()));
    // Made now, while the menu is being set up, so the nodes' event goes with the menu scene.
    MapLevelAbstractBehavior::OnLevelClicked();
    UIController::PopupOpened().Subscribe(this, &MapControllerBehavior::OnPopupStateChanged);
    UIController::PopupClosed().Subscribe(this, &MapControllerBehavior::OnPopupStateChanged);
    initialised = true;
}

void MapControllerBehavior::Show(int maxLevelReached) {
    if (!initialised) return;
    model.Show(maxLevelReached);
    // A press left over from an earlier showing must not start a level now.
    pressedLevel.reset();
    SyncViews();
}

void MapControllerBehavior::Hide() {
    if (!initialised) return;
    // This empties the model's chunk list, which makes the following SyncViews return every copy.
    model.Hide();
    pressedLevel.reset();
    SyncViews();
}

void MapControllerBehavior::OnPopupStateChanged(IPopupWindow*, bool state) { model.OnPopupStateChanged(state); }

// The result is also null when the entry exists but its copy is gone, so SyncViews treats both
// cases as a chunk without a view.
MapChunkBehavior* MapControllerBehavior::ChunkView(int chunkId) const {
    for (const LoadedCopy& copy : views) {
        if (copy.chunkId == chunkId) return copy.view.Get();
    }
    return nullptr;
}

int MapControllerBehavior::PooledCopyCount() const {
    int count = 0;
    for (const auto& pool : pools) count += pool->Count();
    return count;
}

MapPointerFrame MapControllerBehavior::ReadPointer() const {
    const Engine::Vector2 pointer = InputController::MousePosition();
    const Engine::InputAction* click = InputController::ClickAction();
    MapPointerFrame frame;
    const int screenHeight = Engine::Screen::Height();
    // Guards the division while the screen reports no height.
    frame.heightFraction = screenHeight > 0 ? pointer.y / static_cast<float>(screenHeight) : 0.0f;
    const float height = model.MapVisibleRectHeight();
    const Engine::Vector3 world = camera->ScreenToWorldPoint({pointer.x, pointer.y, 0.0f});
    // Converts to the model's units, x from the view's centre and y as a fraction from the bottom.
    // With height 10 and the centre at y 0, a world y of -2 becomes (-2 + 5) / 10 = 0.3.
    frame.mapPoint = {world.x - viewCentre.x, (world.y - (viewCentre.y - height / 2.0f)) / height};
    // A release is reported even over a button, so a drag that began on the map can end there.
    // Only the press is filtered below.
    frame.released = click != nullptr && click->WasReleasedThisFrame();
    frame.pressed = click != nullptr && click->WasPressedThisFrame();
    // A press on a page's button belongs to the button: it would otherwise also start the level
    // of a node behind it.
    if (frame.pressed) {
        const Engine::EventSystem* events = Engine::EventSystem::Current();
        if (events != nullptr && events->IsPointerOverGameObject()) frame.pressed = false;
    }
    return frame;
}

void MapControllerBehavior::Update() {
    if (!initialised || !model.IsShown() || !camera) return;
    model.Update(ReadPointer(), Engine::Time::DeltaTime());
    SyncViews();
    // The press is handled once the model's frame is over, because starting a level may hide
    // the map.
    if (const std::optional<int> level = std::exchange(pressedLevel, std::nullopt)) PressNode(*level);
}

// Works in two passes, returning before taking, so the copies that scrolled out are free for the
// chunks that scroll in.
void MapControllerBehavior::SyncViews() {
    const std::vector<MapChunk>& chunks = model.LoadedChunks();
    const bool any = model.IsShown() && !chunks.empty();
    // Chunk ids are consecutive, so the two ends describe the whole list. With nothing to show the
    // range is 0 to -1, which no id falls into, and every copy goes back.
    const int lowest = any ? chunks.front().ChunkId : 0;
    const int highest = any ? chunks.back().ChunkId : -1;
    std::erase_if(views, [&](const LoadedCopy& copy) {
        if (copy.chunkId >= lowest && copy.chunkId <= highest && copy.view) return false;
        // An entry whose copy no longer exists is just dropped, as there is nothing to return.
        if (MapChunkBehavior* view = copy.view.Get()) pools[static_cast<std::size_t>(copy.templateIndex)]->Return(view->GetObject());
        return true;
    });
    for (const MapChunk& chunk : chunks) {
        if (!any) break;
        MapChunkBehavior* view = ChunkView(chunk.ChunkId);
        if (view == nullptr) {
            Engine::Object* copy = pools[static_cast<std::size_t>(chunk.TemplateIndex())]->Take();
            view = copy != nullptr ? copy->GetComponent<MapChunkBehavior>() : nullptr;
            // Nothing is recorded for a chunk without a copy, so the next call tries again.
            if (view == nullptr) continue;
            view->Map = this;
            view->Init(chunk);
            views.push_back({chunk.ChunkId, chunk.TemplateIndex(), view});
        }
        // Runs for old and new copies alike, since scrolling moves every loaded chunk.
        view->SetPosition(chunk.Position);
    }
}

// Looks for the level among the copies on screen and stops at the first match. If its chunk has no
// copy by now, the press has no effect.
void MapControllerBehavior::PressNode(int levelId) {
    for (const LoadedCopy& copy : views) {
        const MapChunkBehavior* view = copy.view.Get();
        if (MapLevelAbstractBehavior* node = view != nullptr ? view->Level(levelId) : nullptr) {
            node->OnButtonClicked();
            return;
        }
    }
}

void MapControllerBehavior::OnDestroy() {
    model.Hide();
    // The popup events are reached through UIController rather than owned here, so the handlers
    // are removed before this component goes away.
    UIController::PopupOpened().Unsubscribe(this, &MapControllerBehavior::OnPopupStateChanged);
    UIController::PopupClosed().Unsubscribe(this, &MapControllerBehavior::OnPopupStateChanged);
}

}  // namespace Velmora::BlockGame::Map
