#pragma once

namespace Velmora::SkillSystem {

// A skill asset: a perk acts on the running battle's hero, an upgrade pays and changes the base
// stats.
class ISkillData {
public:
    virtual ~ISkillData() = default;
    virtual void Activate() = 0;
};

}  // namespace Velmora::SkillSystem
