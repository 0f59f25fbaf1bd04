#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/java/JavaResult.h"

namespace Engine::Platform {

using JavaArgs = std::vector<JavaValue>;

// A Java object as the bridge reaches it: instance methods and fields by name. Implemented by
// the objects a device's classes hand out (fakes in tests) and by JavaProxy. Calls run on the
// calling thread; implementations are safe to call from any thread.
class IJavaObject {
public:
    virtual ~IJavaObject() = default;
    virtual std::string ClassName() const = 0;
    virtual JavaResult Call(std::string_view method, const JavaArgs& args = {}) = 0;
    virtual JavaResult Get(std::string_view field) = 0;
};

// A Java class as the bridge reaches it: static methods, static fields and constructors.
class IJavaClass {
public:
    virtual ~IJavaClass() = default;
    virtual JavaResult CallStatic(std::string_view method, const JavaArgs& args = {}) = 0;
    virtual JavaResult GetStatic(std::string_view field) = 0;
    virtual JavaResult New(const JavaArgs& args = {}) = 0;
};

}  // namespace Engine::Platform
