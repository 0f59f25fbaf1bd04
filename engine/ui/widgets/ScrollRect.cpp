#include "engine/ui/widgets/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Object.h"
#include "engine/math/Mathf.h"
#include "engine/time/Time.h"

namespace Engine {

namespace {
float& AxisOf(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float AxisOf(const Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }

// Resistance of an elastic edge: the further out, the less the content follows.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0.0f) return 0.0f;
    return (1.0f - 1.0f / (std::fabs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize * (overStretching < 0.0f ? -1.0f : 1.0f);
}

// A critically damped spring toward target that reaches it in about smoothTime seconds.
float SmoothDamp(float current, float target, float& speed, float smoothTime, float deltaTime) {
    smoothTime = std::max(0.0001f, smoothTime);
    if (deltaTime <= 0.0f) return current;
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (speed + omega * change) * deltaTime;
    speed = (speed - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    if ((target - current > 0.0f) == (output > target)) {
        output = target;
        speed = 0.0f;
    }
    return output;
}
}  // namespace

RectTransform& ScrollRect::Viewport() const {
    if (RectTransform* set = viewport.Get()) return *set;
    return RectTransform::Of(GetObject());
}

Rect ScrollRect::ViewBounds() const { return Viewport().GetRect(); }

Rect ScrollRect::ContentBounds() const {
    RectTransform* target = content.Get();
    if (target == nullptr) return {};
    const Transform& view = Viewport().GetTransform();
    Vector2 min{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    Vector2 max{std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
    for (const Vector3& corner : target->WorldCorners()) {
        const Vector2 local = view.InverseTransformPoint(corner).XY();
        min = {std::min(min.x, local.x), std::min(min.y, local.y)};
        max = {std::max(max.x, local.x), std::max(max.y, local.y)};
    }
    const Rect viewRect = ViewBounds();
    const Vector2 pivot = target->Pivot();
    for (int axis = 0; axis < 2; ++axis) {
        const float spare = AxisOf(viewRect.Size(), axis) - (AxisOf(max, axis) - AxisOf(min, axis));
        if (spare > 0.0f) {
            AxisOf(min, axis) -= spare * AxisOf(pivot, axis);
            AxisOf(max, axis) += spare * (1.0f - AxisOf(pivot, axis));
        }
    }
    return {min.x, min.y, max.x - min.x, max.y - min.y};
}

Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset{};
    if (movementType == ScrollMovement::Unrestricted) return offset;
    const Rect view = ViewBounds();
    const Rect bounds = ContentBounds();
    const bool scrolls[2] = {horizontal, vertical};
    for (int axis = 0; axis < 2; ++axis) {
        if (!scrolls[axis]) continue;
        const float min = AxisOf(bounds.Min(), axis) + AxisOf(delta, axis);
        const float max = AxisOf(bounds.Max(), axis) + AxisOf(delta, axis);
        const float minOffset = AxisOf(view.Min(), axis) - min;
        const float maxOffset = AxisOf(view.Max(), axis) - max;
        if (minOffset < -0.001f) {
            AxisOf(offset, axis) = minOffset;
        } else if (maxOffset > 0.001f) {
            AxisOf(offset, axis) = maxOffset;
        }
    }
    return offset;
}

void ScrollRect::SetContentPosition(Vector2 position) {
    RectTransform* target = content.Get();
    if (target == nullptr) return;
    const Vector2 current = target->AnchoredPosition();
    if (!horizontal) position.x = current.x;
    if (!vertical) position.y = current.y;
    if (position != current) target->SetAnchoredPosition(position);
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) { velocity = {}; }

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    RectTransform* target = content.Get();
    if (target == nullptr || !IsActiveAndEnabled()) return;
    // From the press, not from where the drag threshold was crossed, so the content stays under the finger.
    pointerStart = Viewport().ScreenToLocalPoint(eventData.pressPosition);
    contentStart = target->AnchoredPosition();
    dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    RectTransform* target = content.Get();
    if (!dragging || target == nullptr) return;
    const Vector2 pointer = Viewport().ScreenToLocalPoint(eventData.position);
    Vector2 position = contentStart + (pointer - pointerStart);
    const Vector2 offset = CalculateOffset(position - target->AnchoredPosition());
    position += offset;
    if (movementType == ScrollMovement::Elastic) {
        const Vector2 viewSize = ViewBounds().Size();
        for (int axis = 0; axis < 2; ++axis) {
            if (AxisOf(offset, axis) != 0.0f) AxisOf(position, axis) -= RubberDelta(AxisOf(offset, axis), AxisOf(viewSize, axis));
        }
    }
    SetContentPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData&) { dragging = false; }

void ScrollRect::LateUpdate() {
    RectTransform* target = content.Get();
    if (target == nullptr) return;
    const float deltaTime = Time::UnscaledDeltaTime();
    const Vector2 offset = CalculateOffset({});
    Vector2 position = target->AnchoredPosition();
    if (!dragging && deltaTime > 0.0f && (offset != Vector2{} || velocity != Vector2{})) {
        for (int axis = 0; axis < 2; ++axis) {
            float& speed = AxisOf(velocity, axis);
            if (movementType == ScrollMovement::Elastic && AxisOf(offset, axis) != 0.0f) {
                const float current = AxisOf(position, axis);
                AxisOf(position, axis) = SmoothDamp(current, current + AxisOf(offset, axis), speed, elasticity, deltaTime);
                if (std::fabs(speed) < 1.0f) speed = 0.0f;
            } else if (inertia) {
                speed *= std::pow(decelerationRate, deltaTime);
                if (std::fabs(speed) < 1.0f) speed = 0.0f;
                AxisOf(position, axis) += speed * deltaTime;
            } else {
                speed = 0.0f;
            }
        }
        if (movementType == ScrollMovement::Clamped) position += CalculateOffset(position - target->AnchoredPosition());
        SetContentPosition(position);
        position = target->AnchoredPosition();
    }
    if (dragging && inertia && deltaTime > 0.0f && hasPrevious) {
        const Vector2 measured = (position - previousPosition) / deltaTime;
        velocity = Vector2::LerpUnclamped(velocity, measured, Mathf::Clamp01(deltaTime * 10.0f));
    }
    if (!hasPrevious || position != previousPosition) {
        UpdateScrollbars();
        OnValueChanged.Raise(NormalizedPosition());
    }
    previousPosition = position;
    hasPrevious = true;
}

Vector2 ScrollRect::NormalizedPosition() {
    const Rect view = ViewBounds();
    const Rect bounds = ContentBounds();
    Vector2 normalized{};
    for (int axis = 0; axis < 2; ++axis) {
        const float hidden = AxisOf(bounds.Size(), axis) - AxisOf(view.Size(), axis);
        AxisOf(normalized, axis) = hidden > 0.0f ? (AxisOf(view.Min(), axis) - AxisOf(bounds.Min(), axis)) / hidden : 0.0f;
    }
    return normalized;
}

void ScrollRect::SetNormalizedPosition(Vector2 value) {
    SetNormalizedAxis(0, value.x);
    SetNormalizedAxis(1, value.y);
}

void ScrollRect::SetNormalizedAxis(int axis, float value) {
    RectTransform* target = content.Get();
    if (target == nullptr) return;
    const Rect view = ViewBounds();
    const Rect bounds = ContentBounds();
    const float hidden = AxisOf(bounds.Size(), axis) - AxisOf(view.Size(), axis);
    const float wantedMin = AxisOf(view.Min(), axis) - Mathf::Clamp01(value) * std::max(hidden, 0.0f);
    Vector2 position = target->AnchoredPosition();
    AxisOf(position, axis) += wantedMin - AxisOf(bounds.Min(), axis);
    if (position != target->AnchoredPosition()) target->SetAnchoredPosition(position);
}

void ScrollRect::BindScrollbar(Ref<Scrollbar>& slot, Scrollbar* scrollbar, int axis) {
    const SubscriberKey key = SubscriberKey::Of(*this, static_cast<std::uintptr_t>(axis));
    if (Scrollbar* old = slot.Get()) old->OnValueChanged.Unsubscribe(key);
    slot = scrollbar;
    if (scrollbar != nullptr) scrollbar->OnValueChanged.Subscribe(key, [this, axis](float value) { SetNormalizedAxis(axis, value); });
    UpdateScrollbars();
}

void ScrollRect::SetHorizontalScrollbar(Scrollbar* scrollbar) { BindScrollbar(horizontalScrollbar, scrollbar, 0); }
void ScrollRect::SetVerticalScrollbar(Scrollbar* scrollbar) { BindScrollbar(verticalScrollbar, scrollbar, 1); }

void ScrollRect::UpdateScrollbars() {
    if (content.Get() == nullptr) return;
    const Rect view = ViewBounds();
    const Rect bounds = ContentBounds();
    const Vector2 normalized = NormalizedPosition();
    Scrollbar* bars[2] = {horizontalScrollbar.Get(), verticalScrollbar.Get()};
    for (int axis = 0; axis < 2; ++axis) {
        Scrollbar* bar = bars[axis];
        if (bar == nullptr) continue;
        const float contentSize = AxisOf(bounds.Size(), axis);
        bar->SetSize(contentSize > 0.0f ? Mathf::Clamp01(AxisOf(view.Size(), axis) / contentSize) : 1.0f);
        bar->SetValueWithoutNotify(AxisOf(normalized, axis));
    }
}

}  // namespace Engine
