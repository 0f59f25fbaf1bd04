#include "engine/ui/widgets/Button.h"

namespace Engine {

void Button::OnPointerClick(PointerEventData&) {
    if (IsInteractable()) OnClick.Raise();
}

}  // namespace Engine
