#pragma once

#include "puzzle/settings/SettingsButtonBase.h"

namespace Velmora::BlockGame {

// The restore row: hidden from its first frame; a click only clicks (the game sells nothing to
// restore). Main thread.
class SettingsRestoreButton final : public SettingsButtonBase {
public:
    void Init() override;
    void OnClick() override;
    void Select() override;
    void Deselect() override;
};

}  // namespace Velmora::BlockGame
