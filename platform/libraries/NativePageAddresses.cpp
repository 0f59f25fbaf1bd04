#include "platform/libraries/NativePageAddresses.h"

#include "engine/content/ContentLoader.h"
#include "platform/browser/BrowserLauncher.h"

namespace Engine::Platform {

std::map<std::string, std::string> NativePageAddresses::Load(ContentLoader& content) {
    std::map<std::string, std::string> addresses;
    const ContentNode pages = content.Load(ContentFile).Child("pages");
    for (const auto& [page, node] : pages.Members()) {
        std::string address = node.As<std::string>();
        if (!BrowserLauncher::IsOpenableAddress(address)) node.Fail("must be an absolute http or https address with a host");
        addresses.emplace(page, std::move(address));
    }
    return addresses;
}

}  // namespace Engine::Platform
