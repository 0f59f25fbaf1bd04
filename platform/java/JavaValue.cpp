#include "platform/java/JavaValue.h"

namespace Engine::Platform {

std::string_view JavaValue::TypeName() const {
    static constexpr std::string_view Names[] = {"null",   "boolean", "int",    "long",   "float",
                                                 "double", "String",  "Object", "long[]", "int[]"};
    return Names[storage.index()];
}

}  // namespace Engine::Platform
