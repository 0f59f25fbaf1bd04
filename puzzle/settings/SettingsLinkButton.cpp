#include "puzzle/settings/SettingsLinkButton.h"

#include "platform/browser/UrlOpener.h"
#include "puzzle/settings/SettingsClickSound.h"

namespace Velmora::BlockGame {

SettingsLinkButton::SettingsLinkButton(std::string url_, Opener opener_) : url(std::move(url_)), opener(std::move(opener_)) {}

SettingsLinkButton::Opener SettingsLinkButton::DefaultOpener() {
    return [](const std::string& address) { return Engine::Platform::UrlOpener::Open(address); };
}

std::string SettingsLinkButton::OnClick() {
    std::string failure = opener(url);
    SettingsClickSound::Play();
    return failure;
}

}  // namespace Velmora::BlockGame
