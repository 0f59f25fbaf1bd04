/*
 * Turns the map data and the view content into objects under the menu's root. BuildMenuMap loads
 * both, fetches the shared pictures and makes one chunk template per chunk entry. ChunkTemplate
 * puts together a chunk's background, its optional ground and its nodes, and Node adds a level's
 * disc, outline and row of digits, all by way of Picture. The finished templates, the map data and
 * the start callback end up on the map controller. View fields are read while objects are being
 * made, so a bad field throws with part of the map already standing, and the caller has to clear
 * it away.
 */
#include "scenes/menu/MenuMapBuilder.h"

#include <string>

#include "engine/content/ContentLoader.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "puzzle/drag/InputController.h"
#include "puzzle/map/MapChunkBehavior.h"
#include "puzzle/map/MapContent.h"
#include "puzzle/map/MapControllerBehavior.h"
#include "puzzle/map/MapLevelBehavior.h"
#include "puzzle/map/MapLevelNumber.h"
#include "puzzle/menu/MenuController.h"
#include "puzzle/menu/UIAdventure.h"
#include "scenes/menu/MenuMapArt.h"
#include "shell/ui/UIController.h"

namespace Stonewake::Scenes {

namespace {

using namespace Velmora::BlockGame;
using namespace Velmora::BlockGame::Map;
using Engine::Vector2;

constexpr const char* ViewFile = "map/view.json";

// Draw orders of the map's layers, read once and handed down, so each chunk and node stacks its
// pictures the same way.
struct Sorting {
    int background;
    int bottom;
    int disc;
    int outline;
    int number;
};

// The sprite is taken by value and may be null: digit renderers start without one. Callers that
// share a picture keep their own reference to it.
Engine::SpriteRenderer& Picture(const char* name, Engine::Transform& parent, std::shared_ptr<Engine::Sprite> sprite, int order) {
    Engine::Object& object = Engine::Object::Create(name, &parent);
    Engine::SpriteRenderer& renderer = object.AddComponent<Engine::SpriteRenderer>();
    renderer.SetSprite(std::move(sprite));
    renderer.sortingOrder = order;
    return renderer;
}

// The index counts from zero within the chunk while the object's name counts from one, so index 0
// becomes "Level 1". The spot's position is local to the chunk, so the node moves with it.
MapLevelBehavior& Node(int index, const MapNodeSpot& spot, Engine::Transform& chunk, const MenuMapArt& art, const Engine::ContentNode& view,
                       const Sorting& sorting) {
    const Engine::ContentNode layout = view.Child("node");
    const Engine::ContentNode colors = view.Child("colors");
    Engine::Object& object = Engine::Object::Create("Level " + std::to_string(index + 1), &chunk);
    object.GetTransform().SetLocalPosition({spot.position.x, spot.position.y, 0.0f});
    MapLevelBehavior& level = object.AddComponent<MapLevelBehavior>();
    level.reachedText = colors.Required<Engine::Color>("reachedText");
    level.reachedCircle = colors.Required<Engine::Color>("reachedCircle");
    level.openedText = colors.Required<Engine::Color>("openedText");
    level.openedCircle = colors.Required<Engine::Color>("openedCircle");
    level.closedText = colors.Required<Engine::Color>("closedText");
    level.closedCircle = colors.Required<Engine::Color>("closedCircle");

    // The disc picture is one unit across, so the diameter serves directly as its scale: a radius
    // of 0.4 gives a scale of 0.8.
    const float diameter = 2.0f * spot.radius;
    Engine::SpriteRenderer& disc = Picture("Circle", object.GetTransform(), art.disc, sorting.disc);
    disc.GetTransform().SetLocalScale({diameter, diameter, 1.0f});
    level.chapterIcon = disc;
    Engine::SpriteRenderer& outline = Picture("Outline", object.GetTransform(), art.outline, sorting.outline);
    // The outline is sized relative to the disc, so larger nodes get a larger ring. A diameter of
    // 0.8 with an outlineScale of 1.25 gives a scale of 1.0.
    const float ring = diameter * layout.Required<float>("outlineScale");
    outline.GetTransform().SetLocalScale({ring, ring, 1.0f});
    outline.SetColor(view.Child("art").Required<Engine::Color>("outline"));
    level.outlineIcon = outline;

    Engine::Object& label = Engine::Object::Create("Number", &object.GetTransform());
    // The content gives the height as a share of the radius, not of the diameter. Glyphs are one
    // unit high, so radius 0.4 with numberHeight 0.5 makes digits 0.2 units high.
    const float numberHeight = spot.radius * layout.Required<float>("numberHeight");
    label.GetTransform().SetLocalScale({numberHeight, numberHeight, 1.0f});
    MapLevelNumber& number = label.AddComponent<MapLevelNumber>();
    number.glyphs = art.digits;
    // Sets how many digit renderers a node owns. They are made here without sprites and kept in
    // creation order; a count of zero leaves the number with none.
    const int digits = layout.Required<int>("digits");
    for (int digit = 0; digit < digits; ++digit) {
        number.digits.emplace_back(&Picture("Digit", label.GetTransform(), nullptr, sorting.number));
    }
    level.levelNumber = number;
    return level;
}

// The background picture is chosen by the caller and passed apart from the art, because one
// picture may serve several chunk kinds.
MapChunkBehavior& ChunkTemplate(const MapChunkTemplate& source, std::shared_ptr<Engine::Sprite> picture, const MenuMapArt& art,
                                const Engine::ContentNode& view, const Sorting& sorting, Engine::Transform& parent) {
    Engine::Object& object = Engine::Object::Create("Map Chunk " + source.name, &parent);
    MapChunkBehavior& chunk = object.AddComponent<MapChunkBehavior>();
    chunk.background = Picture("Background", object.GetTransform(), std::move(picture), sorting.background);
    if (source.hasBottom) {
        Engine::SpriteRenderer& ground = Picture("Bottom", object.GetTransform(), art.bottom, sorting.bottom);
        // The chunk's picture is centred on its origin, so its lower edge lies half its height
        // below zero, and "rise" lifts the ground's top above that edge. The ground is then placed
        // by its centre, half its own height lower. With a picture 20 high, a rise of 1.5 and a
        // ground 6 high, the top is at -8.5 and the centre at -11.5.
        const float top = view.Child("art").Child("bottom").Required<float>("rise") - source.pictureSize.y / 2.0f;
        ground.GetTransform().SetLocalPosition({0.0f, top - art.bottom->Size().y / 2.0f, 0.0f});
        chunk.bottom = ground.GetObject();
    }
    // Nodes are added in the order of the source's levels, so a position in the chunk's list
    // matches the same position in the data.
    for (int i = 0; i < source.LevelsCount(); ++i)
        chunk.levels.emplace_back(&Node(i, source.levels[static_cast<std::size_t>(i)], object.GetTransform(), art, view, sorting));
    return chunk;
}

}  // namespace

void BuildMenuMap(Engine::ContentLoader& content, Engine::Object& root) {
    if (root.GetComponent<InputController>() == nullptr) root.AddComponent<InputController>();
    MapData data = MapContent::Read(content.Load(MapContent::File));
    const Engine::ContentNode view = content.Load(ViewFile);
    const Engine::ContentNode order = view.Child("sortingOrder");
    const Sorting sorting{order.Required<int>("background"), order.Required<int>("bottom"), order.Required<int>("disc"),
                          order.Required<int>("outline"), order.Required<int>("number")};
    // Reads the map data, so it must come before the data is moved away below.
    const MenuMapArt& art = MenuMapArt::Get(data, view.Child("art"), view.Required<float>("pixelsPerUnit"));

    Engine::Object& templates = Engine::Object::Create("Map Templates", &root.GetTransform());
    // Switched off before the first chunk is built under it, so the templates are not shown while
    // they are put together.
    templates.SetActive(false);
    MapControllerBehavior& map = root.AddComponent<MapControllerBehavior>();
    // Pictures are reused in turn when there are more chunk kinds than pictures: with three
    // pictures, the fourth kind takes the first one again.
    for (std::size_t i = 0; i < data.chunks.size(); ++i)
        map.chunkTemplates.emplace_back(&ChunkTemplate(data.chunks[i], art.chunks[i % art.chunks.size()], art, view, sorting, templates.GetTransform()));
    // The move comes after the loop because the chunk templates are built from this data.
    map.mapData = std::move(data);
    // The play button's road: the page (and with it the map) hides, then the level loads.
    map.startLevel = [](int levelIndex) {
        // A press while a level is already loading does nothing, so the page is not hidden again
        // and no second level is asked for.
        if (MenuController::IsLoadingGame()) return;
        UIController::HidePage<UIAdventure>();
        MenuController::OnAdventureLevelClicked(levelIndex);
    };
}

}  // namespace Stonewake::Scenes
