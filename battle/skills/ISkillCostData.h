#pragma once

#include <memory>

#include "engine/render/Sprite.h"

namespace Velmora::SkillSystem {

// A skill sold for coins.
class ISkillCostData {
public:
    virtual ~ISkillCostData() = default;
    virtual std::shared_ptr<Engine::Sprite> CostIcon() const = 0;
    virtual float CostValue() const = 0;
    // The wallet holds the cost with its fraction dropped.
    virtual bool CanAfford() const = 0;
};

}  // namespace Velmora::SkillSystem
