#include "puzzle/settings/SettingsPolicyButton.h"

#include "engine/core/Object.h"
#include "puzzle/settings/SettingsClickSound.h"

namespace Velmora::BlockGame {

void SettingsPolicyButton::Init() { GetObject().SetActive(false); }

void SettingsPolicyButton::OnClick() {
    if (url.empty()) return;
    static_cast<void>(SettingsAddress::Open(opener, url));
    SettingsClickSound::Play();
}

}  // namespace Velmora::BlockGame
