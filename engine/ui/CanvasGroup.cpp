#include "engine/ui/CanvasGroup.h"

#include "engine/core/Object.h"
#include "engine/math/Mathf.h"

namespace Engine {

void CanvasGroup::SetAlpha(float value) { alpha = Mathf::Clamp01(value); }

CanvasGroup::Effect CanvasGroup::Combine(const Object& object, Effect parents) {
    const CanvasGroup* group = object.GetComponent<CanvasGroup>();
    if (group == nullptr || !group->Enabled()) return parents;
    Effect above = group->ignoreParentGroups ? Effect{} : parents;
    return {above.alpha * group->alpha, above.interactable && group->interactable, above.blocksRaycasts && group->blocksRaycasts};
}

CanvasGroup::Effect CanvasGroup::EffectAt(const Object& object) {
    const Transform* parent = object.GetTransform().Parent();
    return Combine(object, parent != nullptr ? EffectAt(parent->GetObject()) : Effect{});
}

}  // namespace Engine
