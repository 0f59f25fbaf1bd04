#pragma once

#include "puzzle/map/MapChunkTemplate.h"

namespace Velmora::BlockGame::Map {

// One loaded chunk of the map: which template it copies, which levels its nodes hold and where
// it sits. Positions and heights are fractions of the visible rectangle's height H, measured
// from the rectangle's bottom edge; a chunk's position is that of its bottom edge.
class MapChunk {
public:
    // Sets the chunk up as chunk number chunkId whose first node is level startLevelCount:
    // scaled to the map's width, nodes at or past levelCount switched off on a finite map, and
    // the height of the furthest reached level (maxLevelReached) above its bottom edge noted.
    void Init(const MapChunkTemplate& source, int templateIndex, int chunkId, int startLevelCount, float mapWidth,
              float mapHeight, int levelCount, bool infinite, int maxLevelReached);
    void SetPosition(float position) { Position = position; }

    int TemplateIndex() const { return templateIndex; }
    const MapChunkTemplate& Template() const { return *source; }
    int LevelsCount() const { return source->LevelsCount(); }
    // Drawn height in world units; AdjustedHeight in units of H.
    float Height() const { return height; }
    float AdjustedHeight() const { return adjustedHeight; }
    // World units per picture unit.
    float Scale() const { return scale; }
    bool ShowsBottom() const { return source->hasBottom && StartLevelCount == 0; }
    // Nodes from this index on are switched off (the levels run out on a finite map).
    int VisibleLevelsCount() const { return FirstDisabledLevel < 0 ? LevelsCount() : FirstDisabledLevel; }
    bool HasDisabledLevels() const { return FirstDisabledLevel >= 0; }
    float FirstDisabledLevelPostion() const { return Position + NodeHeight(FirstDisabledLevel); }
    // Height of node i's centre above the chunk's bottom edge, in units of H.
    float NodeHeight(int node) const;

    int ChunkId = 0;
    int StartLevelCount = 0;
    float Position = 0.0f;
    // Node height above the bottom edge of the furthest reached level, or -1 when it is not here.
    float CurrentLevelPosition = -1.0f;
    int FirstDisabledLevel = -1;

private:
    const MapChunkTemplate* source = nullptr;
    int templateIndex = 0;
    float scale = 1.0f;
    float height = 0.0f;
    float adjustedHeight = 0.0f;
    float mapHeight = 1.0f;
};

}  // namespace Velmora::BlockGame::Map
