#pragma once

#include <memory>
#include <string>
#include <utility>

#include "engine/render/Sprite.h"

namespace Velmora::BlockGame {

// A collectable of the level database: its id and icon, and the block sprite built from them at
// run time (the icon over the board skin's collectable background).
class CollectableData {
public:
    CollectableData(std::string id_, std::shared_ptr<Engine::Sprite> icon_) : id(std::move(id_)), icon(std::move(icon_)) {}

    const std::string& ID() const { return id; }
    const std::shared_ptr<Engine::Sprite>& Icon() const { return icon; }
    const std::shared_ptr<Engine::Sprite>& CombinedSprite() const { return combinedSprite; }

    // A new sprite of the background's pixels with the icon alpha-blended over their centre.
    // Without a background the icon alone is used.
    void GenerateCombinedSprite(const std::shared_ptr<Engine::Sprite>& background);

private:
    std::string id;
    std::shared_ptr<Engine::Sprite> icon;
    std::shared_ptr<Engine::Sprite> combinedSprite;
};

}  // namespace Velmora::BlockGame
