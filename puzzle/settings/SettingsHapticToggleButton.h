#pragma once

namespace Velmora::BlockGame {

// The vibration row: flips Haptic's switch (stored in the save store by Haptic) and, while
// enabled, follows changes made elsewhere. Main thread.
class SettingsHapticToggleButton {
public:
    SettingsHapticToggleButton() = default;
    ~SettingsHapticToggleButton();
    SettingsHapticToggleButton(const SettingsHapticToggleButton&) = delete;
    SettingsHapticToggleButton& operator=(const SettingsHapticToggleButton&) = delete;

    void OnEnable();
    void OnDisable();
    void OnClick();
    bool IsActive() const { return isActive; }

private:
    void OnStateChanged(bool value);

    bool isActive = true;
};

}  // namespace Velmora::BlockGame
