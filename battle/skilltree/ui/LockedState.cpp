/*
 * Shows a slot as not yet buyable, with its locked visual on and its button disabled.
 */
#include "battle/skilltree/ui/LockedState.h"

#include "battle/skilltree/ui/SkillTreeSlot.h"
#include "battle/skilltree/ui/SlotVisuals.h"

namespace Velmora::SkillTreeSystem::UI {

void LockedState::Init(SkillTreeSlot& slot_) {
    slot = slot_;
    ShowIcon(Icon.Get(), slot_.SkillData());
}

void LockedState::Activate() {
    SetShown(Locked, true);
    // Without a preceding Init the reference is empty and the button stays as it was.
    if (SkillTreeSlot* s = slot.Get()) s->SetActivateButtonInteractable(false);
}

void LockedState::Deactivate() { SetShown(Locked, false); }

}  // namespace Velmora::SkillTreeSystem::UI
