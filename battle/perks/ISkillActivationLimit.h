#pragma once

namespace Velmora::PerksSystem {

// A perk that may be picked only so often in one battle.
class ISkillActivationLimit {
public:
    virtual ~ISkillActivationLimit() = default;
    virtual int MaximumActivationLimit() const = 0;
};

}  // namespace Velmora::PerksSystem
