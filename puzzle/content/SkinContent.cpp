#include "puzzle/content/SkinContent.h"

#include <algorithm>
#include <string>

#include "engine/content/ContentCatalog.h"
#include "puzzle/skins/BlockArt.h"
#include "shell/save/StringKey.h"

namespace Velmora::BlockGame {

std::vector<SkinContent::SkinRecord> SkinContent::Read(const Engine::ContentNode& file, const std::vector<ElementSpriteType>& requiredColours) {
    const std::vector<Engine::ContentNode> nodes = file.Array("skins");
    if (nodes.empty()) file.Fail("skins", "at least one board skin is needed");
    Engine::ContentCatalog<std::int32_t> ids;
    std::vector<SkinRecord> skins;
    for (const Engine::ContentNode& node : nodes) {
        const auto id = node.Required<std::string>("id");
        const std::int32_t key = StringKey(id);
        ids.Add(node, key);
        // Unlock records and stored selections are keyed by the id's string key.
        for (std::size_t i = 0; i + 1 < ids.Size(); ++i) {
            if (ids.At(i) == key) node.Fail("id", "\"" + id + "\" has the same string key as \"" + ids.IdAt(i) + "\"");
        }

        std::vector<SkinRecord::Block> sprites;
        for (const Engine::ContentNode& block : node.Array("blocks")) {
            const auto name = block.Required<std::string>("type");
            const auto type = ParseElementSpriteType(name);
            if (!type) block.Fail("type", "unknown colour \"" + name + "\"");
            if (std::any_of(sprites.begin(), sprites.end(), [&](const SkinRecord::Block& s) { return s.type == *type; })) {
                block.Fail("type", "\"" + name + "\" is given twice");
            }
            const auto color = block.Required<Engine::Color>("color");
            sprites.push_back({*type, color, block.Optional<Engine::Color>("previewParticleColor", Engine::Color::White()),
                               block.Optional<Engine::Color>("burstParticleColor", Engine::Color::White())});
        }
        for (ElementSpriteType required : requiredColours) {
            if (std::none_of(sprites.begin(), sprites.end(), [&](const SkinRecord::Block& s) { return s.type == required; })) {
                node.Fail("blocks", "no block of colour " + std::string(ElementSpriteTypeName(required)) + ", which levels deal");
            }
        }
        skins.push_back({id, std::move(sprites), node.Required<Engine::Color>("collectableBackground")});
    }
    return skins;
}

std::shared_ptr<LevelSkinDatabase> SkinContent::Build(const std::vector<SkinRecord>& records) {
    std::vector<LevelSkinData> skins;
    skins.reserve(records.size());
    for (const SkinRecord& record : records) {
        std::vector<SpriteData> sprites;
        sprites.reserve(record.blocks.size());
        for (const SkinRecord::Block& block : record.blocks) {
            sprites.emplace_back(block.type, BlockArt::Block(record.id + " " + std::string(ElementSpriteTypeName(block.type)), block.type, block.color),
                                 block.previewParticleColor, block.burstParticleColor);
        }
        skins.emplace_back(record.id, std::move(sprites), BlockArt::CollectableBackground(record.id + " collectable", record.collectableBackground));
    }
    return std::make_shared<LevelSkinDatabase>(std::move(skins));
}

}  // namespace Velmora::BlockGame
