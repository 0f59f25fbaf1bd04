#include "puzzle/settings/SettingsHapticToggleButton.h"

#include "puzzle/settings/SettingsClickSound.h"
#include "shell/haptics/Haptic.h"

namespace Velmora::BlockGame {

void SettingsHapticToggleButton::OnEnable() {
    isActive = Haptic::IsActive();
    Redraw();
    Haptic::StateChanged().Subscribe(this, &SettingsHapticToggleButton::OnStateChanged);
}

void SettingsHapticToggleButton::OnDisable() {
    Haptic::StateChanged().Unsubscribe(this, &SettingsHapticToggleButton::OnStateChanged);
}

void SettingsHapticToggleButton::OnClick() {
    Haptic::SetIsActive(!isActive);
    SettingsClickSound::Play();
}

void SettingsHapticToggleButton::OnStateChanged(bool value) {
    isActive = value;
    Redraw();
}

}  // namespace Velmora::BlockGame
