#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "puzzle/map/MapChunk.h"
#include "puzzle/map/MapLevelAbstractBehavior.h"

namespace Velmora::BlockGame::Map {

class MapControllerBehavior;

// The picture of one loaded chunk: a pooled copy of a chunk template that shows the model's
// chunk (MapChunk) it was set up for. Its numbers are the model's; it only places itself and its
// nodes. Positions are fractions of the visible rectangle's height H from its bottom edge, as in
// the model. Main thread.
class MapChunkBehavior final : public Engine::Component {
public:
    // Authored with the template: the picture (its size gives the chunk's proportions), the
    // decoration shown only under the very first chunk, and the nodes from bottom to top.
    Engine::Ref<Engine::SpriteRenderer> background;
    Engine::Ref<Engine::Object> bottom;
    std::vector<Engine::Ref<MapLevelAbstractBehavior>> levels;
    // The controller that took this copy from its pool.
    Engine::Ref<MapControllerBehavior> Map;

    // Shows the model's chunk: scaled to the map's width, each node numbered with its level and
    // given its look, the nodes past the last level of a finite map switched off, the bottom
    // decoration only under level 0. Needs Map.
    void Init(const MapChunk& chunk);
    // Puts the chunk's bottom edge at that height: its centre at the camera's y - H / 2 + H x
    // position + Height / 2, in the middle of the view.
    void SetPosition(float position);

    int ChunkId() const { return chunk.ChunkId; }
    int StartLevelCount() const { return chunk.StartLevelCount; }
    float Position() const { return chunk.Position; }
    float CurrentLevelPosition() const { return chunk.CurrentLevelPosition; }
    int LevelsCount() const { return chunk.LevelsCount(); }
    float Height() const { return chunk.Height(); }
    float AdjustedHeight() const { return chunk.AdjustedHeight(); }
    bool HasDisabledLevels() const { return chunk.HasDisabledLevels(); }
    float FirstDisabledLevelPostion() const { return chunk.FirstDisabledLevelPostion(); }
    // The first node past the last level, or null.
    MapLevelAbstractBehavior* FirstDisabledLevel() const;
    // The node showing that level, or null when this chunk does not show it.
    MapLevelAbstractBehavior* Level(int levelId) const;

private:
    MapChunk chunk;
};

}  // namespace Velmora::BlockGame::Map
