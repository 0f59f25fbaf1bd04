#pragma once

#include <vector>

#include "puzzle/settings/SettingsToggleButtonBase.h"
#include "shell/audio/AudioType.h"

namespace Velmora::BlockGame {

// A settings row that switches one volume channel, or every channel when universal, fully on or
// off through AudioController (which keeps the volumes in the save store). While enabled it
// follows volume changes made elsewhere. Main thread.
class SettingsSoundToggleButton final : public SettingsToggleButtonBase {
public:
    // A universal row knows its channels from creation, so its very first state (computed when
    // it is enabled, before its first frame) is right.
    SettingsSoundToggleButton(bool universal, AudioType type);

    bool Universal() const { return universal; }
    AudioType Type() const { return type; }

    void OnEnable() override;
    void OnDisable() override;
    void Init() override {}
    void OnClick() override;

    // On when its channel is audible; a universal row when every channel is (no channel: on).
    bool State() const;
    void SetState(bool state);

private:
    void OnVolumeChanged(AudioType changed, float volume);

    bool universal;
    AudioType type;
    std::vector<AudioType> availableAudioTypes;
};

}  // namespace Velmora::BlockGame
