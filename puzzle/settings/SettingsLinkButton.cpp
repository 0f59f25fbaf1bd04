#include "puzzle/settings/SettingsLinkButton.h"

#include "puzzle/settings/SettingsClickSound.h"

namespace Velmora::BlockGame {

void SettingsLinkButton::OnClick() {
    static_cast<void>(SettingsAddress::Open(opener, url));
    SettingsClickSound::Play();
}

}  // namespace Velmora::BlockGame
