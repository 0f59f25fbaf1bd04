#include "puzzle/content/CollectableContent.h"

#include "engine/content/ContentCatalog.h"

namespace Velmora::BlockGame {

namespace {

BlockArt::IconShape ReadShape(const Engine::ContentNode& icon) {
    const auto name = icon.Required<std::string>("shape");
    if (name == "Diamond") return BlockArt::IconShape::Diamond;
    if (name == "Star") return BlockArt::IconShape::Star;
    if (name == "Heart") return BlockArt::IconShape::Heart;
    if (name == "Circle") return BlockArt::IconShape::Circle;
    if (name == "Gem") return BlockArt::IconShape::Gem;
    if (name == "Coin") return BlockArt::IconShape::Coin;
    icon.Fail("shape", "expected Diamond, Star, Heart, Circle, Gem or Coin");
}

}  // namespace

std::vector<CollectableRecord> CollectableContent::Read(const Engine::ContentNode& file) {
    Engine::ContentCatalog<int> ids;
    std::vector<CollectableRecord> records;
    for (const Engine::ContentNode& node : file.Array("collectables")) {
        ids.Add(node, 0);
        const auto id = node.Required<std::string>("id");
        const Engine::ContentNode icon = node.Child("icon");
        const BlockArt::IconShape shape = ReadShape(icon);
        records.push_back({id, shape, icon.Required<Engine::Color>("color")});
    }
    return records;
}

std::vector<CollectableData> CollectableContent::Build(const std::vector<CollectableRecord>& records) {
    std::vector<CollectableData> collectables;
    collectables.reserve(records.size());
    for (const CollectableRecord& record : records) collectables.emplace_back(record.id, BlockArt::Icon(record.id + " icon", record.shape, record.color));
    return collectables;
}

}  // namespace Velmora::BlockGame
