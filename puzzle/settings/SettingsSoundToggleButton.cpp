#include "puzzle/settings/SettingsSoundToggleButton.h"

#include "puzzle/settings/SettingsClickSound.h"
#include "shell/audio/AudioController.h"

namespace Velmora::BlockGame {

SettingsSoundToggleButton::SettingsSoundToggleButton(bool universal_, AudioType type_)
    : universal(universal_), type(type_) {
    if (universal) availableAudioTypes = {AudioType::Music, AudioType::Sound};
}

void SettingsSoundToggleButton::OnEnable() {
    isActive = State();
    Redraw();
    AudioController::VolumeChanged().Subscribe(this, &SettingsSoundToggleButton::OnVolumeChanged);
}

void SettingsSoundToggleButton::OnDisable() {
    AudioController::VolumeChanged().Unsubscribe(this, &SettingsSoundToggleButton::OnVolumeChanged);
}

void SettingsSoundToggleButton::OnClick() {
    isActive = !isActive;
    Redraw();
    SetState(isActive);
    SettingsClickSound::Play();
}

bool SettingsSoundToggleButton::State() const {
    if (!universal) return AudioController::IsAudioTypeActive(type);
    for (AudioType each : availableAudioTypes)
        if (!AudioController::IsAudioTypeActive(each)) return false;
    return true;
}

void SettingsSoundToggleButton::SetState(bool state) {
    const float volume = state ? 1.0f : 0.0f;
    if (!universal) {
        AudioController::SetVolume(type, volume);
        return;
    }
    for (AudioType each : availableAudioTypes) AudioController::SetVolume(each, volume);
}

void SettingsSoundToggleButton::OnVolumeChanged(AudioType changed, float) {
    if (!universal && changed != type) return;
    isActive = State();
    Redraw();
}

}  // namespace Velmora::BlockGame
