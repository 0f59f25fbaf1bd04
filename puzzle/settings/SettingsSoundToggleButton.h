#pragma once

#include <vector>

#include "shell/audio/AudioType.h"

namespace Velmora::BlockGame {

// A settings row that switches one volume channel, or every channel when universal, fully on or
// off through AudioController (which keeps the volumes in the save store). While enabled it
// follows volume changes made elsewhere. Main thread.
class SettingsSoundToggleButton {
public:
    // A universal row knows its channels from creation, so its very first state is right.
    SettingsSoundToggleButton(bool universal, AudioType type);
    ~SettingsSoundToggleButton();
    SettingsSoundToggleButton(const SettingsSoundToggleButton&) = delete;
    SettingsSoundToggleButton& operator=(const SettingsSoundToggleButton&) = delete;

    void OnEnable();
    void OnDisable();
    void OnClick();

    // On when its channel is audible; a universal row when every channel is (no channel: on).
    bool State() const;
    void SetState(bool state);
    bool IsActive() const { return isActive; }

private:
    void OnVolumeChanged(AudioType changed, float volume);

    bool universal;
    AudioType type;
    bool isActive = true;
    std::vector<AudioType> availableAudioTypes;
};

}  // namespace Velmora::BlockGame
