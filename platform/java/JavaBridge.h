#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/java/IJavaObject.h"

namespace Engine::Platform {

// Where Java classes come from. A desktop build has no Java runtime, so no class is present
// and every call reports ClassNotFound, as on a phone that lacks the class. Tests register
// fakes under a class name to drive the Android code paths. Any thread.
class JavaBridge {
public:
    // The engine's Android player class and its static field holding the current activity.
    static constexpr std::string_view PlayerClassName = "com.stonewake.engine.PlayerActivity";
    static constexpr std::string_view CurrentActivityField = "currentActivity";

    // Replaces any class registered under the same name.
    static void RegisterFakeClass(std::string name, std::shared_ptr<IJavaClass> fake);
    static void RemoveFakeClass(std::string_view name);
    static void ClearFakeClasses();
    // The class registered under the name, or null.
    static std::shared_ptr<IJavaClass> FindClass(std::string_view name);
};

}  // namespace Engine::Platform
