#include "puzzle/settings/SettingsToggleButtonBase.h"

#include "engine/core/Object.h"
#include "engine/tween/Tween.h"

namespace Velmora::BlockGame {

void SettingsToggleButtonBase::Redraw() {
    if (Engine::Image* image = imageRef.Get()) image->SetSprite(isActive ? activeSprite : disableSprite);
}

void SettingsToggleButtonBase::SetSelectionAlpha(float alpha) {
    if (Engine::Image* image = selectionImage.Get()) image->SetColor(image->GetColor().WithAlpha(alpha));
}

void SettingsToggleButtonBase::Select() {
    SettingsButtonBase::Select();
    selectionFadeCase.Kill();
    Engine::Image* image = selectionImage.Get();
    if (image == nullptr) return;
    image->GetObject().SetActive(true);
    SetSelectionAlpha(0.0f);
    selectionFadeCase = Engine::Tween::FromTo(*this, 0.0f, SelectionAlpha, SelectionFadeDuration, [this](float alpha) { SetSelectionAlpha(alpha); });
}

void SettingsToggleButtonBase::Deselect() {
    SettingsButtonBase::Deselect();
    selectionFadeCase.Kill();
    Engine::Image* image = selectionImage.Get();
    if (image == nullptr) return;
    image->GetObject().SetActive(false);
    SetSelectionAlpha(0.0f);
}

void SettingsToggleButtonBase::OnDestroy() {
    selectionFadeCase.Kill();
    SettingsButtonBase::OnDestroy();
}

}  // namespace Velmora::BlockGame
