#include "platform/java/JavaResult.h"

#include <fmt/format.h>

namespace Engine::Platform {

void JavaResult::ThrowIfFailed() const {
    if (failure) throw JavaError(*failure, error);
}

JavaObject JavaResult::Object() const {
    ThrowIfFailed();
    if (value.IsNull()) return {};
    if (const JavaObject* object = value.TryGet<JavaObject>()) return *object;
    ThrowWrongType("Object");
}

void JavaResult::ThrowWrongType(std::string_view wanted) const {
    throw JavaError(JavaFailure::WrongType, fmt::format("Java call returned {} where {} was expected", value.TypeName(), wanted));
}

}  // namespace Engine::Platform
