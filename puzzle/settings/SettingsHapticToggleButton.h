#pragma once

#include "puzzle/settings/SettingsToggleButtonBase.h"

namespace Velmora::BlockGame {

// The vibration row: flips Haptic's switch (kept in the save store by Haptic) and, while
// enabled, follows changes made elsewhere. Main thread.
class SettingsHapticToggleButton final : public SettingsToggleButtonBase {
public:
    void OnEnable() override;
    void OnDisable() override;
    void Init() override {}
    void OnClick() override;

private:
    void OnStateChanged(bool value);
};

}  // namespace Velmora::BlockGame
