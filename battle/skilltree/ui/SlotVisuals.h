#pragma once

#include "battle/skills/ISkillData.h"
#include "battle/skills/ISkillUIData.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/ui/graphics/Image.h"

namespace Velmora::SkillTreeSystem::UI {

// The small steps every slot look takes: the skill's icon and showing or hiding a visual.
inline void ShowIcon(Engine::Image* image, SkillSystem::ISkillData* skill) {
    const auto* ui = dynamic_cast<const SkillSystem::ISkillUIData*>(skill);
    if (image != nullptr && ui != nullptr) image->SetSprite(ui->Icon());
}

inline void SetShown(const Engine::Ref<Engine::Object>& object, bool shown) {
    if (Engine::Object* o = object.Get()) o->SetActive(shown);
}

}  // namespace Velmora::SkillTreeSystem::UI
