#pragma once

#include <memory>
#include <string>

#include "platform/java/JavaMethodTable.h"

namespace Engine::Platform {

// A Java object implemented in C++: the proxy through which Java calls back into the game
// (an instance of a Java callback interface), and the stand-in object that a fake class
// hands out in tests. Handlers run on the thread that calls them.
class JavaProxy final : public IJavaObject, public JavaMethodTable {
public:
    explicit JavaProxy(std::string className_) : className(std::move(className_)) {}

    // A new proxy, already wrapped in a handle to pass as a Java argument.
    static std::shared_ptr<JavaProxy> Create(std::string className) { return std::make_shared<JavaProxy>(std::move(className)); }

    std::string ClassName() const override { return className; }
    JavaResult Call(std::string_view method, const JavaArgs& args = {}) override { return Invoke(className, method, args); }
    JavaResult Get(std::string_view field) override { return Read(className, field); }

private:
    std::string className;
};

}  // namespace Engine::Platform
