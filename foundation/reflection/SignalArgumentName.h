#pragma once

#include <string>
#include <string_view>

#include "engine/util/TypeName.h"

namespace Velmora::Core {

// The full type name a Signal records for its argument: a named type's declared name, or the
// name that stored signals use for the built-in kinds.
template <class T>
struct SignalArgumentName;

template <Engine::NamedType T>
struct SignalArgumentName<T> {
    static constexpr std::string_view Value = T::TypeFullName;
};
template <>
struct SignalArgumentName<float> {
    static constexpr std::string_view Value = "System.Single";
};
template <>
struct SignalArgumentName<int> {
    static constexpr std::string_view Value = "System.Int32";
};
template <>
struct SignalArgumentName<bool> {
    static constexpr std::string_view Value = "System.Boolean";
};
template <>
struct SignalArgumentName<std::string> {
    static constexpr std::string_view Value = "System.String";
};

}  // namespace Velmora::Core
