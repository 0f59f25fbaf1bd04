#include "puzzle/content/CollectableContent.h"

#include "engine/content/ContentCatalog.h"
#include "puzzle/skins/BlockArt.h"

namespace Velmora::BlockGame {

namespace {

BlockArt::IconShape ReadShape(const Engine::ContentNode& icon) {
    const auto name = icon.Required<std::string>("shape");
    if (name == "Diamond") return BlockArt::IconShape::Diamond;
    if (name == "Star") return BlockArt::IconShape::Star;
    if (name == "Heart") return BlockArt::IconShape::Heart;
    if (name == "Circle") return BlockArt::IconShape::Circle;
    icon.Fail("shape", "expected Diamond, Star, Heart or Circle");
}

}  // namespace

std::vector<CollectableData> CollectableContent::Read(const Engine::ContentNode& file) {
    Engine::ContentCatalog<int> ids;
    std::vector<CollectableData> collectables;
    for (const Engine::ContentNode& node : file.Array("collectables")) {
        ids.Add(node, 0);
        const auto id = node.Required<std::string>("id");
        const Engine::ContentNode icon = node.Child("icon");
        collectables.emplace_back(id, BlockArt::Icon(id + " icon", ReadShape(icon), icon.Required<Engine::Color>("color")));
    }
    return collectables;
}

}  // namespace Velmora::BlockGame
