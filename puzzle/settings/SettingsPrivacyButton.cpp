#include "puzzle/settings/SettingsPrivacyButton.h"

#include "puzzle/settings/SettingsRowSelection.h"

namespace Velmora::BlockGame {

void SettingsPrivacyButton::Select() {
    SettingsButtonBase::Select();
    SettingsRowSelection::Select(Button(), true);
}

void SettingsPrivacyButton::Deselect() {
    SettingsButtonBase::Deselect();
    SettingsRowSelection::Deselect();
}

}  // namespace Velmora::BlockGame
