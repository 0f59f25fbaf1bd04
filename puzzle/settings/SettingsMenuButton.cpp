#include "puzzle/settings/SettingsMenuButton.h"

#include "engine/core/Object.h"
#include "engine/scenes/SceneManager.h"
#include "puzzle/game/GameConsts.h"
#include "puzzle/settings/SettingsClickSound.h"
#include "puzzle/settings/SettingsRowSelection.h"

namespace Velmora::BlockGame {

void SettingsMenuButton::Init() { GetObject().SetActive(Engine::SceneManager::Instance().IsRegistered(GameConsts::SCENE_MENU)); }

void SettingsMenuButton::OnClick() {
    SettingsClickSound::Play();
    if (returnToMenu) returnToMenu();
}

void SettingsMenuButton::Select() {
    SettingsButtonBase::Select();
    SettingsRowSelection::Select(Button(), true);
}

void SettingsMenuButton::Deselect() {
    SettingsButtonBase::Deselect();
    SettingsRowSelection::Deselect();
}

}  // namespace Velmora::BlockGame
