#pragma once

#include <string>

#include "platform/java/JavaMethodTable.h"

namespace Engine::Platform {

// A scriptable Java class for tests: static methods and fields by name, with the calls
// recorded. A constructor is the handler named "<init>". Register it with
// JavaBridge::RegisterFakeClass under the class name it stands for.
class FakeJavaClass final : public IJavaClass, public JavaMethodTable {
public:
    static constexpr const char* ConstructorName = "<init>";

    explicit FakeJavaClass(std::string name_) : name(std::move(name_)) {}

    const std::string& Name() const { return name; }
    JavaResult CallStatic(std::string_view method, const JavaArgs& args = {}) override { return Invoke(name, method, args); }
    JavaResult GetStatic(std::string_view field) override { return Read(name, field); }
    JavaResult New(const JavaArgs& args = {}) override { return Invoke(name, ConstructorName, args); }

private:
    std::string name;
};

}  // namespace Engine::Platform
