#pragma once

#include "puzzle/settings/SettingsButtonBase.h"
#include "shell/ui/SimpleCallback.h"

namespace Velmora::BlockGame {

// The row that returns to the menu: shown only in a build with a "Menu" scene; a click clicks,
// then takes the road back to the menu. Main thread.
class SettingsMenuButton final : public SettingsButtonBase {
public:
    // The road back to the menu (cover, forced save, unload, menu), supplied by the scene that
    // owns the row: the settings live below the scene's controller.
    SimpleCallback returnToMenu;

    void Init() override;
    void OnClick() override;
    void Select() override;
    void Deselect() override;
};

}  // namespace Velmora::BlockGame
