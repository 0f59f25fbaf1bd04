/*
 * Declares the locked look of a skill-tree slot, the one a slot enters at the end of its own Init.
 */
#pragma once

#include "battle/skilltree/ui/ISlotState.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/ui/graphics/Image.h"

namespace Velmora::SkillTreeSystem::UI {

class LockedState : public Engine::Component, public ISlotState {
public:
    Engine::Ref<Engine::Object> Locked;
    Engine::Ref<Engine::Image> Icon;

    void Init(SkillTreeSlot& slot) override;
    void Activate() override;
    void Deactivate() override;

private:
    // Reference back to the owning slot, used to disable its button.
    Engine::Ref<SkillTreeSlot> slot;
};

}  // namespace Velmora::SkillTreeSystem::UI
