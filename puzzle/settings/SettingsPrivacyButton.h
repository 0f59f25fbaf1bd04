#pragma once

#include "puzzle/settings/SettingsPolicyButton.h"

namespace Velmora::BlockGame {

// The privacy policy row: hidden from its first frame; its authored address opens in the browser.
class SettingsPrivacyButton final : public SettingsPolicyButton {
public:
    void Select() override;
    void Deselect() override;
};

}  // namespace Velmora::BlockGame
