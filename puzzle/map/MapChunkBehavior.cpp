#include "puzzle/map/MapChunkBehavior.h"

#include "puzzle/map/MapControllerBehavior.h"

namespace Velmora::BlockGame::Map {

void MapChunkBehavior::Init(const MapChunk& model) {
    chunk = model;
    const MapControllerBehavior* map = Map.Get();
    if (map == nullptr) return;
    const float scale = chunk.Scale();
    GetTransform().SetLocalScale({scale, scale, 1.0f});
    const int visible = chunk.VisibleLevelsCount();
    for (int i = 0; i < static_cast<int>(levels.size()); ++i) {
        MapLevelAbstractBehavior* level = levels[static_cast<std::size_t>(i)].Get();
        if (level == nullptr) continue;
        const bool shown = i < visible;
        level->GetObject().SetActive(shown);
        if (!shown) continue;
        const int id = chunk.StartLevelCount + i;
        level->Init(id, map->Model().LookOf(id));
    }
    if (Engine::Object* decoration = bottom.Get()) decoration->SetActive(chunk.ShowsBottom());
}

void MapChunkBehavior::SetPosition(float position) {
    chunk.SetPosition(position);
    const MapControllerBehavior* map = Map.Get();
    if (map == nullptr) return;
    const float height = map->Model().MapVisibleRectHeight();
    const Engine::Vector2 centre = map->ViewCentre();
    GetTransform().SetPosition({centre.x, centre.y - height / 2.0f + height * position + chunk.Height() / 2.0f, 0.0f});
}

MapLevelAbstractBehavior* MapChunkBehavior::FirstDisabledLevel() const {
    if (!chunk.HasDisabledLevels() || chunk.FirstDisabledLevel >= static_cast<int>(levels.size())) return nullptr;
    return levels[static_cast<std::size_t>(chunk.FirstDisabledLevel)].Get();
}

MapLevelAbstractBehavior* MapChunkBehavior::Level(int levelId) const {
    const int node = levelId - chunk.StartLevelCount;
    if (node < 0 || node >= chunk.VisibleLevelsCount() || node >= static_cast<int>(levels.size())) return nullptr;
    return levels[static_cast<std::size_t>(node)].Get();
}

}  // namespace Velmora::BlockGame::Map
