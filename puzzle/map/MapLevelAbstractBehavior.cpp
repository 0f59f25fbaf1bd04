/*
 * Labels a map node with its level and turns a press on it into a level start. Init stores the
 * zero-based id that OnButtonClicked later passes to the map and to the event, and leaves the
 * drawing of each look to the subclass.
 */
#include "puzzle/map/MapLevelAbstractBehavior.h"

#include "engine/core/Object.h"
#include "engine/core/SceneState.h"
#include "puzzle/map/MapChunkBehavior.h"
#include "puzzle/map/MapControllerBehavior.h"
#include "shell/audio/AudioClips.h"
#include "shell/audio/AudioController.h"

namespace Velmora::BlockGame::Map {

namespace {

struct MapLevelState {
    Engine::Event<int> onLevelClicked;
};

}  // namespace

Engine::Event<int>& MapLevelAbstractBehavior::OnLevelClicked() { return Engine::SceneState<MapLevelState>().onLevelClicked; }

void MapLevelAbstractBehavior::UnloadStatic() { OnLevelClicked().Clear(); }

void MapLevelAbstractBehavior::Init(int id, MapNodeLook look) {
    levelId = id;
    // Ids count from 0 and labels from 1, so id 0 is drawn as 1.
    if (MapLevelNumber* number = levelNumber.Get()) number->SetNumber(id + 1);
    switch (look) {
        case MapNodeLook::Done: InitOpen(); break;
        case MapNodeLook::Current: InitCurrent(); break;
        case MapNodeLook::Locked: InitClose(); break;
    }
}

void MapLevelAbstractBehavior::OnButtonClicked() {
    if (const AudioClips* clips = AudioController::AudioClips()) AudioController::PlaySound(clips->buttonSound);
    // Without a parent chunk, a map or a startLevel callback the start is skipped, but the event
    // is still raised.
    const MapChunkBehavior* chunk = GetObject().GetComponentInParent<MapChunkBehavior>();
    const MapControllerBehavior* map = chunk != nullptr ? chunk->Map.Get() : nullptr;
    if (map != nullptr && map->startLevel) map->startLevel(levelId);
    OnLevelClicked().Raise(levelId);
}

}  // namespace Velmora::BlockGame::Map
