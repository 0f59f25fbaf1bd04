#pragma once

namespace Velmora::SkillTreeSystem::UI {

class SkillTreeSlot;

// One look of a skill-tree slot: locked, unlocked (buyable) or activated (bought).
class ISlotState {
public:
    virtual ~ISlotState() = default;
    virtual void Deactivate() = 0;
    virtual void Activate() = 0;
    virtual void Init(SkillTreeSlot& slot) = 0;
};

}  // namespace Velmora::SkillTreeSystem::UI
