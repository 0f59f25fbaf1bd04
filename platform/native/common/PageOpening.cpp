#include "platform/native/common/PageOpening.h"

#include <optional>

#include "platform/browser/BrowserLauncher.h"
#include "platform/native/common/LibraryConfiguration.h"

namespace Engine::Platform::Native {

void OpenAddress(const std::string& address) {
    const std::string failure = BrowserLauncher::Launch(
        address, [](const std::string& late) { LibraryConfiguration::Log(VL_LOG_ERROR, late); });
    if (failure.empty()) {
        LibraryConfiguration::Log(VL_LOG_INFO, "opening \"" + address + "\" in the browser");
    } else {
        LibraryConfiguration::Log(VL_LOG_ERROR, failure);
    }
}

void OpenConfiguredPage(const char* page) {
    const std::optional<std::string> address = LibraryConfiguration::PageAddress(page);
    if (!address) {
        LibraryConfiguration::Log(VL_LOG_ERROR, std::string("no address is configured for the page \"") + page + "\"");
        return;
    }
    OpenAddress(*address);
}

}  // namespace Engine::Platform::Native
