#pragma once

#include "engine/content/ContentNode.h"
#include "puzzle/map/MapData.h"

namespace Velmora::BlockGame::Map {

// Reads "map/map.json". Refuses a map without a template, a template without a node (the
// search for the furthest reached level's chunk would never end), a node that does not lie
// wholly inside its picture, and two nodes of one template that overlap (a press would be
// ambiguous).
class MapContent {
public:
    static constexpr const char* File = "map/map.json";

    static MapData Read(const Engine::ContentNode& file);
};

}  // namespace Velmora::BlockGame::Map
