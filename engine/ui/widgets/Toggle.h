#pragma once

#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/ui/widgets/Selectable.h"

namespace Engine {

// An on/off switch: a click flips it while interactable, its graphic (the check mark) is
// enabled exactly while it is on, and OnValueChanged reports every change. Main thread.
class Toggle final : public Selectable, public IPointerClickHandler {
public:
    Event<bool> OnValueChanged;

    bool IsOn() const { return isOn; }
    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value);
    Graphic* CheckGraphic() const { return checkGraphic.Get(); }
    void SetCheckGraphic(Graphic* graphic);

    void OnPointerClick(PointerEventData& eventData) override;

protected:
    void OnEnable() override;

private:
    void ShowState();

    bool isOn = true;
    Ref<Graphic> checkGraphic;
};

}  // namespace Engine
