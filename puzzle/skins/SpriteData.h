#pragma once

#include <memory>
#include <utility>

#include "engine/math/Color.h"
#include "engine/render/Sprite.h"
#include "puzzle/game/ElementSpriteType.h"

namespace Velmora::BlockGame {

// What a board skin gives one block colour: its sprite and the colours of the line preview and
// of the line burst.
class SpriteData {
public:
    SpriteData(ElementSpriteType type_, std::shared_ptr<Engine::Sprite> sprite_, Engine::Color previewParticleColor_ = Engine::Color::White(),
               Engine::Color burstParticleColor_ = Engine::Color::White())
        : type(type_), sprite(std::move(sprite_)), previewParticleColor(previewParticleColor_), burstParticleColor(burstParticleColor_) {}

    ElementSpriteType Type() const { return type; }
    const std::shared_ptr<Engine::Sprite>& Sprite() const { return sprite; }
    Engine::Color PreviewParticleColor() const { return previewParticleColor; }
    Engine::Color BurstParticleColor() const { return burstParticleColor; }

private:
    ElementSpriteType type;
    std::shared_ptr<Engine::Sprite> sprite;
    Engine::Color previewParticleColor;
    Engine::Color burstParticleColor;
};

}  // namespace Velmora::BlockGame
