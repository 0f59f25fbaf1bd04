#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "puzzle/board/IElementSprites.h"
#include "puzzle/game/ElementSpriteType.h"
#include "puzzle/skins/SpriteData.h"
#include "shell/skins/AbstractSkinData.h"

namespace Velmora::BlockGame {

// A board skin: the sprite and effect colours of every block colour, the background of
// collectable blocks (also the fallback sprite) and a preview picture for skin lists.
class LevelSkinData : public AbstractSkinData, public IElementSprites {
public:
    LevelSkinData(std::string id_, std::vector<SpriteData> sprites_, std::shared_ptr<Engine::Sprite> specialSprite_,
                  std::shared_ptr<Engine::Sprite> previewSprite_ = nullptr)
        : AbstractSkinData(std::move(id_)),
          previewSprite(std::move(previewSprite_)),
          sprites(std::move(sprites_)),
          specialSprite(std::move(specialSprite_)) {}

    const std::shared_ptr<Engine::Sprite>& PreviewSprite() const { return previewSprite; }
    const std::vector<SpriteData>& Sprites() const { return sprites; }
    const std::shared_ptr<Engine::Sprite>& SpecialSprite() const { return specialSprite; }

    // The sprite of the first entry of that colour; the special sprite when there is none.
    const std::shared_ptr<Engine::Sprite>& GetElementSprite(ElementSpriteType type) const override;
    // The first entry of that colour; null (and logged) when there is none.
    const SpriteData* GetSpriteData(ElementSpriteType type) const;

private:
    std::shared_ptr<Engine::Sprite> previewSprite;
    std::vector<SpriteData> sprites;
    std::shared_ptr<Engine::Sprite> specialSprite;
};

}  // namespace Velmora::BlockGame
