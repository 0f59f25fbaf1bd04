#pragma once

#include "platform/libraries/NativeFunction.h"
#include "platform/native/VlPrime.h"

namespace Engine::Platform {

// The entry points of "vlprime" as the program calls them: each bound on its first use, null
// when missing. One table for the process; tests replace entries with fakes.
struct VlPrimeFunctions {
    static VlPrimeFunctions& Instance();
    // Puts every replaced entry point back to the library's.
    void ClearReplacements();

    NativeLibrary& library;

    NativeFunction<decltype(&vl_webpage_createInstance)> webpageCreateInstance{library, "vl_webpage_createInstance"};
    NativeFunction<decltype(&vl_webpage_show)> webpageShow{library, "vl_webpage_show"};
    NativeFunction<decltype(&vl_webpage_deleteInstance)> webpageDeleteInstance{library, "vl_webpage_deleteInstance"};
    NativeFunction<decltype(&vl_connection_load_helper)> connectionLoadHelper{library, "vl_connection_load_helper"};
};

}  // namespace Engine::Platform
