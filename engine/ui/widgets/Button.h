#pragma once

#include "engine/events/Event.h"
#include "engine/ui/widgets/Selectable.h"

namespace Engine {

// A selectable that raises OnClick when clicked while interactable. Main thread.
class Button final : public Selectable, public IPointerClickHandler {
public:
    Event<> OnClick;

    void OnPointerClick(PointerEventData& eventData) override;
};

}  // namespace Engine
