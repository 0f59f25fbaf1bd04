#pragma once

#include <vector>

#include "puzzle/map/MapChunkTemplate.h"

namespace Velmora::BlockGame::Map {

// The authored map: chunk templates used cyclically and the heights (fractions of the visible
// rectangle's height, from its bottom) at which the map opens and where its rubber bands hold.
struct MapData {
    std::vector<MapChunkTemplate> chunks;
    bool infiniteMap = false;
    bool adjustForWideScreenes = true;
    float currentLevelVerticalOffset = 0.4f;
    float firstChunkMaxLevelVerticalOffset = 0.2f;
    float lastLevelVerticalOffset = 0.7f;

    const std::vector<MapChunkTemplate>& Chunks() const { return chunks; }
    bool InfiniteMap() const { return infiniteMap; }
    bool AdjustForWideScreenes() const { return adjustForWideScreenes; }
    float CurrentLevelVerticalOffset() const { return currentLevelVerticalOffset; }
    float FirstChunkMaxLevelVerticalOffset() const { return firstChunkMaxLevelVerticalOffset; }
    float LastLevelVerticalOffset() const { return lastLevelVerticalOffset; }
};

}  // namespace Velmora::BlockGame::Map
