#pragma once

#include <functional>

#include "battle/skills/ISkillCostData.h"
#include "battle/skilltree/ui/ISlotState.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/Button.h"

namespace Velmora::SkillTreeSystem::UI {

// The next entry of the tree: buyable when affordable. A press buys it and, only when the
// payment went through, reports the slot as bought.
class UnlockedState : public Engine::Component, public ISlotState {
public:
    Engine::Ref<Engine::Image> CostIcon;
    Engine::Ref<Engine::Text> CostValue;
    Engine::Ref<Engine::Button> ActivateButton;
    Engine::Ref<Engine::Object> UnlockedVisual;
    Engine::Ref<Engine::Object> HighlightVisual;
    Engine::Ref<Engine::Image> Icon;
    std::function<void()> OnButtonClick;

    void Init(SkillTreeSlot& slot) override;
    void Activate() override;
    void Deactivate() override;
    void OnDestroy() override;
    void OnActivateButtonPressed();

private:
    const SkillSystem::ISkillCostData* skillCostData = nullptr;
    Engine::Ref<SkillTreeSlot> slot;
};

}  // namespace Velmora::SkillTreeSystem::UI
