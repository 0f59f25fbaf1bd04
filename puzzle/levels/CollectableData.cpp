#include "puzzle/levels/CollectableData.h"

#include "engine/render/SpriteUtils.h"
#include "engine/render/Texture.h"

namespace Velmora::BlockGame {

void CollectableData::GenerateCombinedSprite(const std::shared_ptr<Engine::Sprite>& background) {
    if (!background || !icon) {
        combinedSprite = background ? background : icon;
        return;
    }
    combinedSprite = Engine::SpriteUtils::CombineSprites(background, icon);
    combinedSprite->name = id + " block";
    combinedSprite->GetTexture()->name = combinedSprite->name;
}

}  // namespace Velmora::BlockGame
