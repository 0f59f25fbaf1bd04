/*
 * Declares the slot that ties one tree entry to its button and its three looks. The page calls
 * Init and RefreshState, while the looks call back into the slot for the skill data and the
 * button's state.
 */
#pragma once

#include <functional>

#include "battle/skills/ISkillData.h"
#include "battle/skilltree/ui/ActivatedState.h"
#include "battle/skilltree/ui/LockedState.h"
#include "battle/skilltree/ui/UnlockedState.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/widgets/Button.h"

namespace Velmora::SkillTreeSystem::UI {

// One entry of the skill-tree page with its three looks.
class SkillTreeSlot : public Engine::Component {
public:
    Engine::Ref<Engine::Button> ActivateButton;
    Engine::Ref<LockedState> lockedState;
    Engine::Ref<UnlockedState> unlockedState;
    Engine::Ref<ActivatedState> activatedState;

    void Init(int slotIndex, SkillSystem::ISkillData* skillData, std::function<void(int)> callback);
    void RefreshState(bool isAlreadyActivated, bool isUnlocked);
    void OnActivateButtonClicked();
    void SetActivateButtonInteractable(bool on);

    SkillSystem::ISkillData* SkillData() const { return skillData; }
    int SlotIndex() const { return slotIndex; }
    ISlotState* CurrentState() const { return currentState; }

private:
    // Defined in the .cpp file, so it can be used only there.
    template <class State>
    void SetCurrentState(Engine::Ref<State>& state);

    // Points at one of the three look components without owning it; null until the first
    // RefreshState finds one.
    ISlotState* currentState = nullptr;
    std::function<void(int)> skillActivationCallback;
    int slotIndex = 0;
    // Borrowed from the tree's collection; null when the entry is not an upgrade.
    SkillSystem::ISkillData* skillData = nullptr;
};

}  // namespace Velmora::SkillTreeSystem::UI
