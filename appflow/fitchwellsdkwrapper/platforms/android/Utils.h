/*
 * Keeps in one place the Java class and field names that the Android facade looks up by text.
 */
#pragma once

#include <string_view>

#include "platform/java/JavaBridge.h"

namespace Velmora::SDK::FitchwellSdkWrapper::Platforms::Android {

// The Java names the Android facade uses.
struct Utils {
    static constexpr std::string_view EnginePlayerClassName = Engine::Platform::JavaBridge::PlayerClassName;
    static constexpr std::string_view EngineActivityName = Engine::Platform::JavaBridge::CurrentActivityField;
    // Found by name at run time, so renaming or moving the Java class breaks the calls without a
    // C++ build error.
    static constexpr std::string_view FitchwellSDKWrapperClassName = "com.velmora.fitchwell.FitchwellWrapper";
    static constexpr std::string_view FitchwellSDKCallbackClassName = "com.velmora.fitchwell.EngineConsentCallback";
};

}  // namespace Velmora::SDK::FitchwellSdkWrapper::Platforms::Android
