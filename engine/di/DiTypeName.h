#pragma once

#include <string>
#include <typeindex>

#include "engine/util/TypeName.h"

namespace Engine {

// A readable name of a C++ type for the container's messages (never stored anywhere).
std::string DemangledTypeName(std::type_index type);

template <class T>
std::string DiTypeName() {
    if constexpr (NamedType<T>) {
        return std::string(FullTypeName<T>());
    } else {
        return DemangledTypeName(typeid(T));
    }
}

}  // namespace Engine
