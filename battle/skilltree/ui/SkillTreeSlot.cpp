/*
 * Switches a skill-tree slot between its locked, unlocked and activated looks, with one current at
 * a time. Init wires up the click and the looks, RefreshState picks a look, and a click goes back
 * to the page through the stored callback.
 */
#include "battle/skilltree/ui/SkillTreeSlot.h"

namespace Velmora::SkillTreeSystem::UI {

void SkillTreeSlot::Init(int slotIndex_, SkillSystem::ISkillData* skillData_, std::function<void(int)> callback) {
    slotIndex = slotIndex_;
    skillData = skillData_;
    skillActivationCallback = std::move(callback);
    // The handler holds a Ref and tests it before use, rather than capturing a bare this.
    if (UnlockedState* unlocked = unlockedState.Get()) unlocked->OnButtonClick = [self = Engine::Ref<SkillTreeSlot>(this)] {
        if (self) self->OnActivateButtonClicked();
    };
    if (LockedState* s = lockedState.Get()) s->Init(*this);
    if (UnlockedState* s = unlockedState.Get()) s->Init(*this);
    if (ActivatedState* s = activatedState.Get()) s->Init(*this);
    // Comes after the looks' Init calls, because Activate uses the slot reference they store.
    RefreshState(false, false);
}

void SkillTreeSlot::RefreshState(bool isAlreadyActivated, bool isUnlocked) {
    if (isAlreadyActivated) {
        SetCurrentState(activatedState);
    } else if (isUnlocked) {
        SetCurrentState(unlockedState);
    } else {
        SetCurrentState(lockedState);
    }
}

template <class State>
void SkillTreeSlot::SetCurrentState(Engine::Ref<State>& state) {
    State* next = state.Get();
    // Staying in the same look does not run Activate again, and a missing look leaves the current
    // one in place.
    if (next == nullptr || currentState == next) return;
    if (currentState != nullptr) currentState->Deactivate();
    currentState = next;
    next->Activate();
}

void SkillTreeSlot::OnActivateButtonClicked() {
    if (skillActivationCallback) skillActivationCallback(slotIndex);
}

void SkillTreeSlot::SetActivateButtonInteractable(bool on) {
    if (Engine::Button* button = ActivateButton.Get()) {
        button->SetInteractable(on);
        button->SetTransition(on ? Engine::SelectionTransition::ColorTint : Engine::SelectionTransition::None);
    }
}

}  // namespace Velmora::SkillTreeSystem::UI
