/*
 * Converts the parsed map file into a MapData value, checking templates and band heights as they
 * are read and reporting a bad one through Fail with its field. Read sends each chunk entry
 * through ReadTemplate, then fills the optional settings. A setting absent from the file keeps
 * MapData's own default, because the field's current value is passed as the fallback.
 */
#include "puzzle/map/MapContent.h"

#include <cmath>
#include <string>

namespace Velmora::BlockGame::Map {

namespace {

float ReadFraction(const Engine::ContentNode& file, std::string_view field, float fallback) {
    const float value = file.Optional<float>(field, fallback);
    if (value < 0.0f || value > 1.0f) file.Fail(field, "must be from 0 to 1");
    return value;
}

MapChunkTemplate ReadTemplate(const Engine::ContentNode& node) {
    MapChunkTemplate chunk;
    chunk.name = node.Required<std::string>("name");
    chunk.pictureSize = node.Required<Engine::Vector2>("pictureSize");
    // The negated test makes a NaN size fail too. MapController divides by the width, and its
    // streaming loops only advance if every chunk has height.
    if (!(chunk.pictureSize.x > 0.0f && chunk.pictureSize.y > 0.0f)) node.Fail("pictureSize", "must be positive");
    chunk.hasBottom = node.Optional<bool>("hasBottom", false);
    const std::vector<Engine::ContentNode> levels = node.Array("levels");
    if (levels.empty()) node.Fail("levels", "a chunk needs at least one level node");
    const Engine::Vector2 half = chunk.pictureSize / 2.0f;
    for (const Engine::ContentNode& level : levels) {
        MapNodeSpot spot;
        spot.position = level.Required<Engine::Vector2>("position");
        spot.radius = level.Required<float>("radius");
        if (!(spot.radius > 0.0f)) level.Fail("radius", "must be positive");
        // The whole circle counts: in a picture 10 wide, a node at x 4 with radius 1 just fits,
        // with radius 1.5 it fails.
        if (std::abs(spot.position.x) + spot.radius > half.x || std::abs(spot.position.y) + spot.radius > half.y)
            level.Fail("position", "the node must lie inside its chunk's picture");
        // Each pair is compared once, against the nodes already read. Touching circles pass: radii
        // 1 and 2 at distance 3.
        for (std::size_t i = 0; i < chunk.levels.size(); ++i) {
            const MapNodeSpot& other = chunk.levels[i];
            if (Engine::Vector2::Distance(other.position, spot.position) < other.radius + spot.radius)
                level.Fail("position", "overlaps level node " + std::to_string(i));
        }
        chunk.levels.push_back(spot);
    }
    return chunk;
}

}  // namespace

MapData MapContent::Read(const Engine::ContentNode& file) {
    MapData data;
    for (const Engine::ContentNode& node : file.Array("chunks")) data.chunks.push_back(ReadTemplate(node));
    if (data.chunks.empty()) file.Fail("chunks", "the map needs at least one chunk template");
    data.infiniteMap = file.Optional<bool>("infiniteMap", data.infiniteMap);
    data.adjustForWideScreenes = file.Optional<bool>("adjustForWideScreenes", data.adjustForWideScreenes);
    data.currentLevelVerticalOffset = ReadFraction(file, "currentLevelVerticalOffset", data.currentLevelVerticalOffset);
    data.firstChunkMaxLevelVerticalOffset =
        ReadFraction(file, "firstChunkMaxLevelVerticalOffset", data.firstChunkMaxLevelVerticalOffset);
    data.lastLevelVerticalOffset = ReadFraction(file, "lastLevelVerticalOffset", data.lastLevelVerticalOffset);
    return data;
}

}  // namespace Velmora::BlockGame::Map
