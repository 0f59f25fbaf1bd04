#include "engine/ui/CanvasWalker.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Graphic.h"

namespace Engine {

namespace {
struct WalkState {
    CanvasGroup::Effect groups;
    bool raycaster = false;
    bool clipped = false;
    Rect clip;
};

bool HasEnabledRaycaster(const Object& object) {
    const auto* raycaster = object.GetComponent<GraphicRaycaster>();
    return raycaster != nullptr && raycaster->Enabled();
}

void Walk(Object& object, WalkState state, bool isStart, std::vector<CanvasGraphic>& out) {
    if (!object.ActiveSelf()) return;
    if (const Canvas* nested = object.GetComponent<Canvas>(); nested != nullptr) {
        if (!isStart && (!nested->Enabled() || nested->OverrideSorting())) return;
        state.raycaster = HasEnabledRaycaster(object);
    }
    state.groups = CanvasGroup::Combine(object, state.groups);
    if (const auto* mask = object.GetComponent<RectMask2D>(); mask != nullptr && mask->Enabled()) {
        const Rect area = RectTransform::Of(object).ScreenRect();
        state.clip = state.clipped ? state.clip.Intersect(area) : area;
        state.clipped = true;
    }
    // Most objects of a UI tree hold no graphic; only those that do are searched for all of theirs.
    if (object.GetComponent<Graphic>() != nullptr) {
        for (const auto& component : object.Components()) {
            auto* graphic = dynamic_cast<Graphic*>(component.get());
            if (graphic == nullptr || !graphic->IsActiveAndEnabled()) continue;
            const bool takesHits = graphic->RaycastTarget() && state.raycaster && state.groups.blocksRaycasts;
            out.push_back({graphic, state.groups.alpha, takesHits, state.clipped, state.clip});
        }
    }
    for (Transform* child : object.GetTransform().Children()) Walk(child->GetObject(), state, false, out);
}
}  // namespace

void CanvasWalker::Collect(Canvas& canvas, std::vector<CanvasGraphic>& out) {
    out.clear();
    Object& start = canvas.GetObject();
    // Groups and masks above a nested canvas that sorts on its own still apply to it.
    WalkState state;
    const Transform* parent = start.GetTransform().Parent();
    if (parent != nullptr) {
        state.groups = CanvasGroup::EffectAt(parent->GetObject());
        for (const Transform* t = parent; t != nullptr; t = t->Parent()) {
            Object& above = t->GetObject();
            if (const auto* mask = above.GetComponent<RectMask2D>(); mask != nullptr && mask->Enabled()) {
                const Rect area = RectTransform::Of(above).ScreenRect();
                state.clip = state.clipped ? state.clip.Intersect(area) : area;
                state.clipped = true;
            }
        }
    }
    Walk(start, state, true, out);
}

}  // namespace Engine
