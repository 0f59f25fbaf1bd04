#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/math/Rect.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/events/PointerHandlers.h"
#include "engine/ui/widgets/Scrollbar.h"

namespace Engine {

enum class ScrollMovement { Unrestricted, Elastic, Clamped };

// Lets the pointer drag a content rectangle (a child of the viewport) inside the viewport
// (its own rectangle unless set; add a RectMask2D to clip). Clamped keeps the content's edges
// inside, Elastic lets them stretch out with resistance and springs back, Unrestricted lets go
// anywhere. After a drag the content glides on with inertia. Content smaller than the view is
// held at its pivot's side. Normalised positions run 0..1 from left and bottom; bound scroll
// bars follow and drive it. Time is unscaled. Main thread.
class ScrollRect final : public Component,
                         public IInitializePotentialDragHandler,
                         public IBeginDragHandler,
                         public IDragHandler,
                         public IEndDragHandler {
public:
    Event<Vector2> OnValueChanged;

    RectTransform* Content() const { return content.Get(); }
    void SetContent(RectTransform* rect) { content = rect; }
    RectTransform& Viewport() const;
    void SetViewport(RectTransform* rect) { viewport = rect; }
    bool Horizontal() const { return horizontal; }
    void SetHorizontal(bool value) { horizontal = value; }
    bool Vertical() const { return vertical; }
    void SetVertical(bool value) { vertical = value; }
    ScrollMovement MovementType() const { return movementType; }
    void SetMovementType(ScrollMovement value) { movementType = value; }
    float Elasticity() const { return elasticity; }
    void SetElasticity(float value) { elasticity = value; }
    bool Inertia() const { return inertia; }
    void SetInertia(bool value) { inertia = value; }
    float DecelerationRate() const { return decelerationRate; }
    void SetDecelerationRate(float value) { decelerationRate = value; }
    Vector2 Velocity() const { return velocity; }
    void StopMovement() { velocity = {}; }

    Scrollbar* HorizontalScrollbar() const { return horizontalScrollbar.Get(); }
    void SetHorizontalScrollbar(Scrollbar* scrollbar);
    Scrollbar* VerticalScrollbar() const { return verticalScrollbar.Get(); }
    void SetVerticalScrollbar(Scrollbar* scrollbar);

    Vector2 NormalizedPosition();
    void SetNormalizedPosition(Vector2 value);

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;

protected:
    void LateUpdate() override;

private:
    Rect ViewBounds() const;
    Rect ContentBounds() const;
    // How far the content must move (after moving by delta) to sit inside the view.
    Vector2 CalculateOffset(Vector2 delta) const;
    void SetContentPosition(Vector2 position);
    void SetNormalizedAxis(int axis, float value);
    void BindScrollbar(Ref<Scrollbar>& slot, Scrollbar* scrollbar, int axis);
    void UpdateScrollbars();

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    ScrollMovement movementType = ScrollMovement::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;
    Ref<Scrollbar> horizontalScrollbar;
    Ref<Scrollbar> verticalScrollbar;

    Vector2 velocity{};
    bool dragging = false;
    Vector2 pointerStart{};
    Vector2 contentStart{};
    Vector2 previousPosition{};
    bool hasPrevious = false;
};

}  // namespace Engine
