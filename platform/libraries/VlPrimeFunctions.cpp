#include "platform/libraries/VlPrimeFunctions.h"

#include "platform/libraries/DesktopLibrarySetup.h"

namespace Engine::Platform {

VlPrimeFunctions& VlPrimeFunctions::Instance() {
    // Never destroyed: the library stays loaded until the process ends.
    static NativeLibrary* library = new NativeLibrary("vlprime", &ConfigureDesktopLibrary);
    static VlPrimeFunctions* functions = new VlPrimeFunctions{*library};
    return *functions;
}

void VlPrimeFunctions::ClearReplacements() {
    webpageCreateInstance.Replace(nullptr);
    webpageShow.Replace(nullptr);
    webpageDeleteInstance.Replace(nullptr);
    connectionLoadHelper.Replace(nullptr);
}

}  // namespace Engine::Platform
