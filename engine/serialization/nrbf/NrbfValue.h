#pragma once

#include <cstdint>
#include <variant>

#include "engine/serialization/nrbf/NrbfPrimitive.h"

namespace Engine::Nrbf {

struct NrbfNull {
    bool operator==(const NrbfNull&) const = default;
};

// Names an object of the graph (class, array or string) by its object id.
struct NrbfReference {
    std::int32_t Id = 0;
    bool operator==(const NrbfReference&) const = default;
};

// The value of a class member or an array element.
using NrbfValue = std::variant<NrbfNull, NrbfPrimitive, NrbfReference>;

// The primitive of type T held by a value, or null when it holds anything else.
template <class T>
const T* PrimitiveAs(const NrbfValue& value) {
    const auto* primitive = std::get_if<NrbfPrimitive>(&value);
    return primitive != nullptr ? std::get_if<T>(primitive) : nullptr;
}

}  // namespace Engine::Nrbf
