/*
 * Shows a slot as bought: its visual appears, the stat text is filled in and the button stops
 * reacting.
 */
#include "battle/skilltree/ui/ActivatedState.h"

#include "battle/skilltree/ui/SkillTreeSlot.h"
#include "battle/skilltree/ui/SlotVisuals.h"

namespace Velmora::SkillTreeSystem::UI {

void ActivatedState::Init(SkillTreeSlot& slot_) {
    slot = slot_;
    ShowIcon(Icon.Get(), slot_.SkillData());
}

void ActivatedState::Activate() {
    SetShown(ActivatedVisual, true);
    // A missing slot, or a skill without display data, gives null here, and the text then keeps
    // its present content.
    const auto* ui = dynamic_cast<const SkillSystem::ISkillUIData*>(slot ? slot->SkillData() : nullptr);
    if (Engine::Text* text = StatValue.Get(); text != nullptr && ui != nullptr) text->SetText(ui->DisplayValue());
    if (SkillTreeSlot* s = slot.Get()) s->SetActivateButtonInteractable(false);
}

void ActivatedState::Deactivate() { SetShown(ActivatedVisual, false); }

}  // namespace Velmora::SkillTreeSystem::UI
