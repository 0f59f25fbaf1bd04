#include "platform/native/common/LibraryConfiguration.h"

#include <cstdio>
#include <map>
#include <mutex>

namespace Engine::Platform::Native {

namespace {

struct Settings {
    std::mutex mutex;
    std::string dataFolder;
    VlLogCallback log = nullptr;
    std::map<std::string, std::string, std::less<>> pages;
};

// Never destroyed: a library thread may still log while the process exits.
Settings& Current() {
    static Settings* settings = new Settings();
    return *settings;
}

}  // namespace

void LibraryConfiguration::Configure(const char* dataFolder, VlLogCallback log, const char* const* pageNames,
                                     const char* const* pageAddresses, int32_t pageCount) {
    std::map<std::string, std::string, std::less<>> pages;
    if (pageCount < 0 || (pageCount > 0 && (pageNames == nullptr || pageAddresses == nullptr))) {
        Log(VL_LOG_ERROR, "vl_desktop_configure: the page list is malformed (count " + std::to_string(pageCount) + "); no pages kept");
    } else {
        for (int32_t i = 0; i < pageCount; ++i) {
            if (pageNames[i] == nullptr || pageAddresses[i] == nullptr) continue;
            pages[pageNames[i]] = pageAddresses[i];
        }
    }
    Settings& settings = Current();
    std::lock_guard lock(settings.mutex);
    settings.dataFolder = dataFolder != nullptr ? dataFolder : "";
    settings.log = log;
    settings.pages = std::move(pages);
}

std::string LibraryConfiguration::DataFolder() {
    Settings& settings = Current();
    std::lock_guard lock(settings.mutex);
    return settings.dataFolder;
}

std::optional<std::string> LibraryConfiguration::PageAddress(std::string_view page) {
    Settings& settings = Current();
    std::lock_guard lock(settings.mutex);
    const auto found = settings.pages.find(page);
    if (found == settings.pages.end()) return std::nullopt;
    return found->second;
}

void LibraryConfiguration::Log(int32_t level, const std::string& message) {
    const std::string line = std::string("[") + VL_LIBRARY_NAME + "] " + message;
    VlLogCallback log = nullptr;
    {
        Settings& settings = Current();
        std::lock_guard lock(settings.mutex);
        log = settings.log;
    }
    if (log != nullptr) {
        log(level, line.c_str());
    } else {
        std::fprintf(stderr, "%s\n", line.c_str());
    }
}

}  // namespace Engine::Platform::Native

extern "C" VL_EXPORT void vl_desktop_configure(const char* dataFolder, VlLogCallback log, const char* const* pageNames,
                                               const char* const* pageAddresses, int32_t pageCount) {
    try {
        Engine::Platform::Native::LibraryConfiguration::Configure(dataFolder, log, pageNames, pageAddresses, pageCount);
    } catch (...) {
        std::fprintf(stderr, "[%s] vl_desktop_configure failed\n", VL_LIBRARY_NAME);
    }
}
