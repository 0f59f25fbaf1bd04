#pragma once

#include "engine/ui/widgets/Button.h"

namespace Velmora::BlockGame {

// The selection of the plain rows (menu, privacy, terms, restore): the user interface's selected
// object follows the row's button. Main thread.
struct SettingsRowSelection {
    // The selected object cleared, then set to the button's object; the button's own select
    // first when asked.
    static void Select(Engine::Button* button, bool selectButton);
    static void Deselect();
};

}  // namespace Velmora::BlockGame
