/*
 * Declares the bought look of a skill-tree slot, a component that the slot initialises once and
 * then switches on and off.
 */
#pragma once

#include "battle/skilltree/ui/ISlotState.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"

namespace Velmora::SkillTreeSystem::UI {

class ActivatedState : public Engine::Component, public ISlotState {
public:
    Engine::Ref<Engine::Text> StatValue;
    Engine::Ref<Engine::Object> ActivatedVisual;
    Engine::Ref<Engine::Image> Icon;

    void Init(SkillTreeSlot& slot) override;
    void Activate() override;
    void Deactivate() override;

private:
    // Set by Init, which has to run before Activate for the text and button to be updated.
    Engine::Ref<SkillTreeSlot> slot;
};

}  // namespace Velmora::SkillTreeSystem::UI
