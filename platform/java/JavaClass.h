#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/java/IJavaObject.h"

namespace Engine::Platform {

// A handle on a Java class by name, resolved when it is made. For a class that is not present
// every call returns a ClassNotFound failure naming it.
class JavaClass {
public:
    explicit JavaClass(std::string name);

    const std::string& Name() const { return name; }
    bool IsPresent() const { return target != nullptr; }

    JavaResult CallStatic(std::string_view method, const JavaArgs& args = {}) const;
    JavaResult GetStatic(std::string_view field) const;
    JavaResult New(const JavaArgs& args = {}) const;

private:
    JavaResult Missing() const;

    std::string name;
    std::shared_ptr<IJavaClass> target;
};

}  // namespace Engine::Platform
