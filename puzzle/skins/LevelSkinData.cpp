#include "puzzle/skins/LevelSkinData.h"

#include "foundation/logging/Debug.h"

namespace Velmora::BlockGame {

const std::shared_ptr<Engine::Sprite>& LevelSkinData::GetElementSprite(ElementSpriteType type) const {
    for (const SpriteData& data : sprites) {
        if (data.Type() == type) return data.Sprite();
    }
    return specialSprite;
}

const SpriteData* LevelSkinData::GetSpriteData(ElementSpriteType type) const {
    for (const SpriteData& data : sprites) {
        if (data.Type() == type) return &data;
    }
    Debug::LogErrorFormat("Sprite with type: {0} not found.", ElementSpriteTypeName(type));
    return nullptr;
}

}  // namespace Velmora::BlockGame
