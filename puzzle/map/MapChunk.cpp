#include "puzzle/map/MapChunk.h"

namespace Velmora::BlockGame::Map {

void MapChunk::Init(const MapChunkTemplate& source_, int templateIndex_, int chunkId, int startLevelCount,
                    float mapWidth, float mapHeight_, int levelCount, bool infinite, int maxLevelReached) {
    source = &source_;
    templateIndex = templateIndex_;
    ChunkId = chunkId;
    StartLevelCount = startLevelCount;
    CurrentLevelPosition = -1.0f;
    FirstDisabledLevel = -1;
    mapHeight = mapHeight_;
    scale = mapWidth / source->pictureSize.x;
    height = source->pictureSize.y * scale;
    adjustedHeight = height / mapHeight;
    for (int i = 0; i < LevelsCount(); ++i) {
        const int level = startLevelCount + i;
        if (!infinite && level >= levelCount) {
            FirstDisabledLevel = i;
            break;
        }
        // Measured from the chunk's own centre, so the value does not depend on where it spawned.
        if (level == maxLevelReached) CurrentLevelPosition = NodeHeight(i);
    }
}

float MapChunk::NodeHeight(int node) const {
    return (source->levels[static_cast<std::size_t>(node)].position.y * scale + height / 2.0f) / mapHeight;
}

}  // namespace Velmora::BlockGame::Map
