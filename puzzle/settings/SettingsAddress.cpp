#include "puzzle/settings/SettingsAddress.h"

#include "foundation/logging/Debug.h"
#include "platform/browser/UrlOpener.h"

namespace Velmora::BlockGame {

SettingsAddress::Opener SettingsAddress::DefaultOpener() {
    return [](const std::string& address) { return Engine::Platform::UrlOpener::Open(address); };
}

std::string SettingsAddress::Open(const Opener& opener, const std::string& address) {
    std::string refusal = opener ? opener(address) : std::string("no way to open addresses");
    if (!refusal.empty()) Debug::LogError("[Settings] The address could not be opened: " + refusal);
    return refusal;
}

}  // namespace Velmora::BlockGame
