#include "puzzle/settings/SettingsRestoreButton.h"

#include "engine/core/Object.h"
#include "puzzle/settings/SettingsClickSound.h"
#include "puzzle/settings/SettingsRowSelection.h"

namespace Velmora::BlockGame {

void SettingsRestoreButton::Init() { GetObject().SetActive(false); }

void SettingsRestoreButton::OnClick() { SettingsClickSound::Play(); }

void SettingsRestoreButton::Select() {
    SettingsButtonBase::Select();
    SettingsRowSelection::Select(Button(), true);
}

void SettingsRestoreButton::Deselect() {
    SettingsButtonBase::Deselect();
    SettingsRowSelection::Deselect();
}

}  // namespace Velmora::BlockGame
