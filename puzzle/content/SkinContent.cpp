#include "puzzle/content/SkinContent.h"

#include <algorithm>
#include <string>

#include "engine/content/ContentCatalog.h"
#include "puzzle/skins/BlockArt.h"
#include "shell/save/StringKey.h"

namespace Velmora::BlockGame {

std::shared_ptr<LevelSkinDatabase> SkinContent::Read(const Engine::ContentNode& file, const std::vector<ElementSpriteType>& requiredColours) {
    const std::vector<Engine::ContentNode> nodes = file.Array("skins");
    if (nodes.empty()) file.Fail("skins", "at least one board skin is needed");
    Engine::ContentCatalog<std::int32_t> ids;
    std::vector<LevelSkinData> skins;
    for (const Engine::ContentNode& node : nodes) {
        const auto id = node.Required<std::string>("id");
        const std::int32_t key = StringKey(id);
        ids.Add(node, key);
        // Unlock records and stored selections are keyed by the id's string key.
        for (std::size_t i = 0; i + 1 < ids.Size(); ++i) {
            if (ids.At(i) == key) node.Fail("id", "\"" + id + "\" has the same string key as \"" + ids.IdAt(i) + "\"");
        }

        std::vector<SpriteData> sprites;
        for (const Engine::ContentNode& block : node.Array("blocks")) {
            const auto name = block.Required<std::string>("type");
            const auto type = ParseElementSpriteType(name);
            if (!type) block.Fail("type", "unknown colour \"" + name + "\"");
            if (std::any_of(sprites.begin(), sprites.end(), [&](const SpriteData& s) { return s.Type() == *type; })) {
                block.Fail("type", "\"" + name + "\" is given twice");
            }
            const auto color = block.Required<Engine::Color>("color");
            sprites.emplace_back(*type, BlockArt::Block(id + " " + name, *type, color), block.Optional<Engine::Color>("previewParticleColor", Engine::Color::White()),
                                 block.Optional<Engine::Color>("burstParticleColor", Engine::Color::White()));
        }
        for (ElementSpriteType required : requiredColours) {
            if (std::none_of(sprites.begin(), sprites.end(), [&](const SpriteData& s) { return s.Type() == required; })) {
                node.Fail("blocks", "no block of colour " + std::string(ElementSpriteTypeName(required)) + ", which levels deal");
            }
        }
        auto special = BlockArt::CollectableBackground(id + " collectable", node.Required<Engine::Color>("collectableBackground"));
        skins.emplace_back(id, std::move(sprites), std::move(special));
    }
    return std::make_shared<LevelSkinDatabase>(std::move(skins));
}

}  // namespace Velmora::BlockGame
