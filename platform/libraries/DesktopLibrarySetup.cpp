#include "platform/libraries/DesktopLibrarySetup.h"

#include <exception>
#include <map>
#include <string>
#include <vector>

#include "engine/content/ContentLoader.h"
#include "engine/core/Application.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "platform/libraries/NativeLibrary.h"
#include "platform/libraries/NativePageAddresses.h"
#include "platform/libraries/Utf8Copy.h"
#include "platform/native/VlDesktop.h"

namespace Engine::Platform {

namespace {

// Called on any of the library's threads; nothing may escape into the library.
void WriteLibraryLog(int32_t level, const char* message) noexcept {
    try {
        const std::string text = CopyUtf8(message);
        Log::Write(level == VL_LOG_ERROR ? LogLevel::Error : level == VL_LOG_WARNING ? LogLevel::Warning : LogLevel::Info, text);
    } catch (...) {
    }
}

std::map<std::string, std::string> LoadPageAddresses() {
    try {
        ContentLoader content;
        return NativePageAddresses::Load(content);
    } catch (const std::exception& error) {
        Log::Error("[NativeLibrary] page addresses not loaded: {}", error.what());
        return {};
    }
}

}  // namespace

void ConfigureDesktopLibrary(NativeLibrary& library) {
    using Configure = decltype(&vl_desktop_configure);
    auto configure = reinterpret_cast<Configure>(library.FindSymbol("vl_desktop_configure"));
    if (configure == nullptr) return;

    const std::string dataFolder = Runtime::HasCurrent() ? Application::PersistentDataPath().string() : std::string();
    const std::map<std::string, std::string> addresses = LoadPageAddresses();
    std::vector<const char*> names;
    std::vector<const char*> values;
    for (const auto& [page, address] : addresses) {
        names.push_back(page.c_str());
        values.push_back(address.c_str());
    }
    configure(dataFolder.c_str(), &WriteLibraryLog, names.data(), values.data(), static_cast<int32_t>(names.size()));
}

}  // namespace Engine::Platform
