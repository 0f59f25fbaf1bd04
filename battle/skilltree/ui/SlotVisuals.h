#pragma once

#include <memory>

#include "battle/skills/ISkillData.h"
#include "battle/skills/ISkillUIData.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/ui/graphics/Image.h"

namespace Velmora::SkillTreeSystem::UI {

// The small steps every slot look takes: a picture of the skill and showing or hiding a visual.
// A skill without its own picture keeps the one authored with the slot.
inline void ShowSprite(Engine::Image* image, const std::shared_ptr<Engine::Sprite>& sprite) {
    if (image != nullptr && sprite != nullptr) image->SetSprite(sprite);
}

inline void ShowIcon(Engine::Image* image, SkillSystem::ISkillData* skill) {
    if (const auto* ui = dynamic_cast<const SkillSystem::ISkillUIData*>(skill)) ShowSprite(image, ui->Icon());
}

inline void SetShown(const Engine::Ref<Engine::Object>& object, bool shown) {
    if (Engine::Object* o = object.Get()) o->SetActive(shown);
}

}  // namespace Velmora::SkillTreeSystem::UI
