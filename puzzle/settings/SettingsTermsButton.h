#pragma once

#include "puzzle/settings/SettingsPolicyButton.h"

namespace Velmora::BlockGame {

// The terms row: hidden from its first frame; its authored address opens in the browser.
class SettingsTermsButton final : public SettingsPolicyButton {
public:
    void Select() override;
    void Deselect() override;
};

}  // namespace Velmora::BlockGame
