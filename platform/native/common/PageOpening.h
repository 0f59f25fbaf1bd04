#pragma once

#include <string>

namespace Engine::Platform::Native {

// Opens an address in the desktop's browser and logs what became of it.
void OpenAddress(const std::string& address);
// Opens the configured address of a page ("PrivacyPolicy"); a page without one is logged.
void OpenConfiguredPage(const char* page);

}  // namespace Engine::Platform::Native
