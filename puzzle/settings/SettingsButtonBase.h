#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Button.h"

namespace Velmora::BlockGame {

// A row of the settings page: a component beside a button on the row's object. On the row's
// first frame the button's click is wired to OnClick, the row is deselected and Init runs. Main
// thread.
class SettingsButtonBase : public Engine::Component {
public:
    Engine::RectTransform* RectTransform() const { return rectTransform.Get(); }
    Engine::Button* Button() const { return button.Get(); }
    bool IsSelected() const { return isSelected; }

    void Start() override;
    void OnDestroy() override;

    virtual void Init() = 0;
    virtual void OnClick() = 0;
    virtual void Select() { isSelected = true; }
    virtual void Deselect() { isSelected = false; }

private:
    Engine::Ref<Engine::RectTransform> rectTransform;
    Engine::Ref<Engine::Button> button;
    bool isSelected = false;
};

}  // namespace Velmora::BlockGame
