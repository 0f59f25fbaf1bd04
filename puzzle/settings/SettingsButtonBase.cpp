#include "puzzle/settings/SettingsButtonBase.h"

#include "engine/core/Object.h"

namespace Velmora::BlockGame {

void SettingsButtonBase::Start() {
    rectTransform = &Engine::RectTransform::Of(GetObject());
    button = GetObject().GetComponent<Engine::Button>();
    if (Engine::Button* own = button.Get()) own->OnClick.Subscribe(this, &SettingsButtonBase::OnClick);
    isSelected = false;
    Deselect();
    Init();
}

void SettingsButtonBase::OnDestroy() {
    if (Engine::Button* own = button.Get()) own->OnClick.Unsubscribe(this, &SettingsButtonBase::OnClick);
}

}  // namespace Velmora::BlockGame
