#include "platform/browser/UrlOpener.h"

#include "engine/log/Log.h"
#include "platform/browser/BrowserLauncher.h"

namespace Engine::Platform {

std::string UrlOpener::Open(const std::string& address) {
    std::string failure = BrowserLauncher::Launch(address, [](const std::string& late) { Log::Error("[UrlOpener] {}", late); });
    if (!failure.empty()) Log::Error("[UrlOpener] {}", failure);
    return failure;
}

}  // namespace Engine::Platform
