#pragma once

#include <memory>
#include <string>

#include "engine/math/Color.h"
#include "engine/render/Sprite.h"

namespace Velmora::SkillSystem {

// How a skill shows itself on a perk card or a skill-tree slot.
class ISkillUIData {
public:
    virtual ~ISkillUIData() = default;
    virtual std::shared_ptr<Engine::Sprite> Icon() const = 0;
    virtual std::string DisplayName() const = 0;
    virtual std::string Description() const = 0;
    // Read each time a card or slot is set up: it may show the present and the new value.
    virtual std::string DisplayValue() const = 0;
    virtual Engine::Color BannerColor() const = 0;
    virtual Engine::Color BorderColor() const = 0;
    virtual Engine::Color IconBackgroundColor() const = 0;
};

}  // namespace Velmora::SkillSystem
