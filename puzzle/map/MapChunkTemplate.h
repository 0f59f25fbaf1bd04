#pragma once

#include <string>
#include <vector>

#include "engine/math/Vector2.h"

namespace Velmora::BlockGame::Map {

// One level node of a chunk picture: its centre from the picture's centre and its radius, in
// picture units (the picture is scaled to the map's width when a chunk is placed).
struct MapNodeSpot {
    Engine::Vector2 position;
    float radius = 0.0f;
};

// A chunk template: a tall picture with its level nodes from bottom to top. Chunk number n of
// the map uses template n modulo the template count.
struct MapChunkTemplate {
    std::string name;
    Engine::Vector2 pictureSize;
    std::vector<MapNodeSpot> levels;
    // Whether the picture carries the decoration shown only under the very first chunk.
    bool hasBottom = false;

    int LevelsCount() const { return static_cast<int>(levels.size()); }
};

}  // namespace Velmora::BlockGame::Map
