#include "puzzle/settings/SettingsPanelButton.h"

#include "engine/core/Object.h"
#include "puzzle/settings/UISettings.h"
#include "shell/audio/AudioController.h"
#include "shell/ui/UIController.h"

namespace Velmora::BlockGame {

void SettingsPanelButton::Awake() {
    button = GetObject().GetComponent<Engine::Button>();
    if (Engine::Button* own = button.Get()) own->OnClick.Subscribe(this, &SettingsPanelButton::OnClick);
}

void SettingsPanelButton::OnDestroy() {
    if (Engine::Button* own = button.Get()) own->OnClick.Unsubscribe(this, &SettingsPanelButton::OnClick);
}

void SettingsPanelButton::OnClick() {
    if (UISettings* page = UIController::GetPage<UISettings>()) UIController::ShowPage(*page);
    if (const AudioClips* clips = AudioController::AudioClips()) AudioController::PlaySound(clips->buttonSound);
}

}  // namespace Velmora::BlockGame
