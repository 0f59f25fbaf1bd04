#pragma once

#include <memory>
#include <vector>

#include "engine/content/ContentNode.h"
#include "engine/render/Sprite.h"
#include "puzzle/map/MapData.h"
#include "puzzle/map/MapLevelNumber.h"

namespace Stonewake::Scenes {

// The pictures of the adventure map: per chunk template a tall picture with a winding path
// through its nodes (entering and leaving at the middle of its bottom and top edges, so any
// two templates join), the ground under the first chunk, the node's disc and outline, and the
// digits of the node numbers. Drawn once per process, from the first map content and art
// settings asked for (content does not change while the game runs), with fixed arithmetic, so
// every run and every screenshot has the same pixels. Chunk pictures are as large in world
// units as the template's picture size. Main thread.
struct MenuMapArt {
    std::vector<std::shared_ptr<Engine::Sprite>> chunks;
    std::shared_ptr<Engine::Sprite> bottom;
    // One unit across, white, tinted by the node.
    std::shared_ptr<Engine::Sprite> disc;
    std::shared_ptr<Engine::Sprite> outline;
    // One unit high, white; null without a font.
    std::shared_ptr<const Velmora::BlockGame::Map::MapLevelNumber::Glyphs> digits;

    // art is the "art" member of "map/view.json"; throws Engine::ContentError on a bad field.
    static const MenuMapArt& Get(const Velmora::BlockGame::Map::MapData& map, const Engine::ContentNode& art, float pixelsPerUnit);
};

}  // namespace Stonewake::Scenes
