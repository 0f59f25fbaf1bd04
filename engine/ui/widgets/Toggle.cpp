#include "engine/ui/widgets/Toggle.h"

namespace Engine {

void Toggle::SetIsOn(bool value) {
    if (value == isOn) return;
    SetIsOnWithoutNotify(value);
    OnValueChanged.Raise(isOn);
}

void Toggle::SetIsOnWithoutNotify(bool value) {
    isOn = value;
    ShowState();
}

void Toggle::SetCheckGraphic(Graphic* graphic) {
    checkGraphic = graphic;
    ShowState();
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (IsInteractable()) SetIsOn(!isOn);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    ShowState();
}

void Toggle::ShowState() {
    if (Graphic* graphic = checkGraphic.Get()) graphic->SetEnabled(isOn);
}

}  // namespace Engine
