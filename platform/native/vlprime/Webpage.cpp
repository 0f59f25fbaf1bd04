// The in-app web page on the desktop: the desktop has no in-app browser, so a page shows its
// address in the system's browser. The extra address components are only logged.

#include <atomic>
#include <string>

#include "platform/native/VlPrime.h"
#include "platform/native/common/Guarded.h"
#include "platform/native/common/LibraryConfiguration.h"
#include "platform/native/common/PageOpening.h"

namespace {

using Engine::Platform::Native::Guarded;
using Engine::Platform::Native::LibraryConfiguration;

std::atomic<int64_t> lastInstance{0};

}  // namespace

extern "C" {

VL_EXPORT int64_t vl_webpage_createInstance(void) {
    return Guarded("vl_webpage_createInstance", int64_t{0}, [] {
        const int64_t instance = ++lastInstance;
        LibraryConfiguration::Log(VL_LOG_INFO, "web page " + std::to_string(instance) + " created");
        return instance;
    });
}

VL_EXPORT void vl_webpage_show(int64_t instance, const char* url, int32_t useCache, const char* const* urlComponents,
                               int32_t count) {
    Guarded("vl_webpage_show", [&] {
        if (url == nullptr) {
            LibraryConfiguration::Log(VL_LOG_ERROR, "vl_webpage_show was given no address");
            return;
        }
        if (count < 0 || (count > 0 && urlComponents == nullptr)) {
            LibraryConfiguration::Log(VL_LOG_ERROR, "vl_webpage_show: malformed address components (count " + std::to_string(count) + ")");
            return;
        }
        std::string components;
        for (int32_t i = 0; i < count && urlComponents[i] != nullptr; ++i) components += std::string(" \"") + urlComponents[i] + "\"";
        LibraryConfiguration::Log(VL_LOG_INFO, "web page " + std::to_string(instance) + " shows \"" + url + "\" (cache " +
                                                   std::to_string(useCache) + ", components" + (components.empty() ? " none" : components) + ")");
        Engine::Platform::Native::OpenAddress(url);
    });
}

VL_EXPORT void vl_webpage_deleteInstance(int64_t instance) {
    Guarded("vl_webpage_deleteInstance",
            [&] { LibraryConfiguration::Log(VL_LOG_INFO, "web page " + std::to_string(instance) + " deleted"); });
}

// The desktop needs no connection helper.
VL_EXPORT void vl_connection_load_helper(void) {}

}  // extern "C"
