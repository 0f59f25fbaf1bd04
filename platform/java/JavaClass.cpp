#include "platform/java/JavaClass.h"

#include <fmt/format.h>

#include "platform/java/JavaBridge.h"

namespace Engine::Platform {

JavaClass::JavaClass(std::string name_) : name(std::move(name_)), target(JavaBridge::FindClass(name)) {}

JavaResult JavaClass::CallStatic(std::string_view method, const JavaArgs& args) const {
    return target ? target->CallStatic(method, args) : Missing();
}

JavaResult JavaClass::GetStatic(std::string_view field) const { return target ? target->GetStatic(field) : Missing(); }

JavaResult JavaClass::New(const JavaArgs& args) const { return target ? target->New(args) : Missing(); }

JavaResult JavaClass::Missing() const {
    return JavaResult::Failed(JavaFailure::ClassNotFound, fmt::format("Java class not found: {}", name));
}

}  // namespace Engine::Platform
