#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/native/VlDesktop.h"

namespace Engine::Platform::Native {

// What the program gave this library through vl_desktop_configure: its data folder, its log
// and the addresses of the pages. Each of our libraries has its own copy. Any thread.
class LibraryConfiguration {
public:
    static void Configure(const char* dataFolder, VlLogCallback log, const char* const* pageNames,
                          const char* const* pageAddresses, int32_t pageCount);

    // Empty until configured.
    static std::string DataFolder();
    static std::optional<std::string> PageAddress(std::string_view page);

    // To the program's log, prefixed with the library's name; to standard error before that.
    static void Log(int32_t level, const std::string& message);
};

}  // namespace Engine::Platform::Native
