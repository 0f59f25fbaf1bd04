#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace Engine {

class Canvas;
class RectTransform;
class UiDrawContext;

// Base of everything a canvas draws. It fills its object's RectTransform (added when missing)
// in its colour, times a tint that selectables drive, times the alpha of the canvas groups
// above. With raycastTarget it takes pointer hits inside its rectangle (whatever its alpha).
// Main thread.
class Graphic : public Component {
public:
    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }
    bool RaycastTarget() const { return raycastTarget; }
    void SetRaycastTarget(bool value) { raycastTarget = value; }
    // A second colour factor kept apart from the authored colour (selectable transitions).
    Color Tint() const { return tint; }
    void SetTint(Color value) { tint = value; }

    RectTransform& GetRectTransform() const;
    // The nearest canvas at or above this object, or null.
    Canvas* GetCanvas() const;

    // Whether the screen point hits this graphic; by default anywhere inside its rectangle.
    virtual bool Raycast(Vector2 screenPoint);
    virtual void Draw(UiDrawContext& context) = 0;

protected:
    void Awake() override;
    // The colour to draw with: colour, tint and the groups' alpha.
    Color DrawColor(const UiDrawContext& context) const;

private:
    Color color = Color::White();
    Color tint = Color::White();
    bool raycastTarget = true;
};

}  // namespace Engine
