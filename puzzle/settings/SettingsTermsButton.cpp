#include "puzzle/settings/SettingsTermsButton.h"

#include "puzzle/settings/SettingsRowSelection.h"

namespace Velmora::BlockGame {

void SettingsTermsButton::Select() {
    SettingsButtonBase::Select();
    // Unlike the other plain rows, the button itself is not selected.
    SettingsRowSelection::Select(Button(), false);
}

void SettingsTermsButton::Deselect() {
    SettingsButtonBase::Deselect();
    SettingsRowSelection::Deselect();
}

}  // namespace Velmora::BlockGame
