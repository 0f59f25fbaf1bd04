#include "engine/ui/graphics/Graphic.h"

#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/UiDrawContext.h"

namespace Engine {

void Graphic::Awake() { RectTransform::Of(GetObject()); }

RectTransform& Graphic::GetRectTransform() const { return RectTransform::Of(GetObject()); }

Canvas* Graphic::GetCanvas() const { return GetObject().GetComponentInParent<Canvas>(); }

bool Graphic::Raycast(Vector2 screenPoint) { return GetRectTransform().ContainsScreenPoint(screenPoint); }

Color Graphic::DrawColor(const UiDrawContext& context) const {
    Color drawn = color * tint;
    drawn.a *= context.GroupAlpha();
    return drawn;
}

}  // namespace Engine
