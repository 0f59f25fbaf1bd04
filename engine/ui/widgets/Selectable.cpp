#include "engine/ui/widgets/Selectable.h"

#include "engine/core/Object.h"
#include "engine/math/Mathf.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/events/EventSystem.h"

namespace Engine {

bool Selectable::IsInteractable() const {
    return interactable && IsActiveAndEnabled() && CanvasGroup::EffectAt(GetObject()).interactable;
}

SelectionState Selectable::CurrentState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (IsPressed()) return SelectionState::Pressed;
    if (hasSelection) return SelectionState::Selected;
    if (pointerInside) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::Select() {
    if (EventSystem* system = EventSystem::Current()) system->SetSelectedGameObject(&GetObject());
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (!IsInteractable()) return;
    pointerDown = true;
    Select();
}

void Selectable::OnPointerUp(PointerEventData&) { pointerDown = false; }
void Selectable::OnPointerEnter(PointerEventData&) { pointerInside = true; }
void Selectable::OnPointerExit(PointerEventData&) { pointerInside = false; }
void Selectable::OnSelect() { hasSelection = true; }
void Selectable::OnDeselect() { hasSelection = false; }

void Selectable::Awake() {
    if (!targetGraphic) targetGraphic = GetObject().GetComponent<Graphic>();
}

void Selectable::OnEnable() { ApplyTint(true); }

void Selectable::OnDisable() {
    pointerInside = false;
    pointerDown = false;
    hasSelection = false;
    if (Graphic* graphic = targetGraphic.Get(); graphic != nullptr && transition == SelectionTransition::ColorTint) graphic->SetTint(Color::White());
}

void Selectable::Update() { ApplyTint(false); }

Color Selectable::TargetTint() const {
    Color tint = colors.normalColor;
    switch (CurrentState()) {
    case SelectionState::Normal: tint = colors.normalColor; break;
    case SelectionState::Highlighted: tint = colors.highlightedColor; break;
    case SelectionState::Pressed: tint = colors.pressedColor; break;
    case SelectionState::Selected: tint = colors.selectedColor; break;
    case SelectionState::Disabled: tint = colors.disabledColor; break;
    }
    const float m = colors.colorMultiplier;
    return {Mathf::Clamp01(tint.r * m), Mathf::Clamp01(tint.g * m), Mathf::Clamp01(tint.b * m), Mathf::Clamp01(tint.a * m)};
}

void Selectable::ApplyTint(bool instant) {
    Graphic* graphic = targetGraphic.Get();
    if (graphic == nullptr || transition != SelectionTransition::ColorTint) return;
    const Color target = TargetTint();
    if (target != fadeTo) {
        fadeFrom = graphic->Tint();
        fadeTo = target;
        fadeElapsed = 0.0f;
    }
    fadeElapsed += Time::UnscaledDeltaTime();
    const float t = instant || colors.fadeDuration <= 0.0f ? 1.0f : Mathf::Clamp01(fadeElapsed / colors.fadeDuration);
    graphic->SetTint(Color::LerpUnclamped(fadeFrom, fadeTo, t));
}

}  // namespace Engine
