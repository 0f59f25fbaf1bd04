/*
 * Places a skill slot and fills its texts once, in Start, from the slot component on the same
 * object.
 */
#include "scenes/menu/SkillTreeSlotLayout.h"

#include "battle/skills/ISkillUIData.h"
#include "battle/skilltree/ui/SkillTreeSlot.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"

namespace Stonewake::Scenes {

void SkillTreeSlotLayout::Start() {
    const auto* slot = GetObject().GetComponent<Velmora::SkillTreeSystem::UI::SkillTreeSlot>();
    if (slot == nullptr) return;
    // With firstPosition (0, -100) and step (0, -120), index 2 lands at (0, -340).
    Engine::RectTransform::Of(GetObject()).SetAnchoredPosition(firstPosition + step * static_cast<float>(slot->SlotIndex()));
    const auto* look = dynamic_cast<const Velmora::SkillSystem::ISkillUIData*>(slot->SkillData());
    // The place is already set, so a slot without display data only keeps its authored texts.
    if (look == nullptr) return;
    if (Engine::Text* text = nameText.Get()) text->SetText(look->DisplayName());
    if (Engine::Text* text = descriptionText.Get()) text->SetText(look->Description());
}

}  // namespace Stonewake::Scenes
