#pragma once

#include <concepts>
#include <string>
#include <string_view>

namespace Engine {

// A type whose name reaches data (save keys, object names, messages) declares it:
//     static constexpr std::string_view TypeFullName = "Velmora.Progression.GameProgressionData";
// It is never derived from typeid, so it is the same in every build.
template <class T>
concept NamedType = requires {
    { T::TypeFullName } -> std::convertible_to<std::string_view>;
};

template <NamedType T>
constexpr std::string_view FullTypeName() {
    return T::TypeFullName;
}

// The name after the last dot ("GameProgressionData").
template <NamedType T>
constexpr std::string_view ShortTypeName() {
    constexpr std::string_view full = T::TypeFullName;
    constexpr auto dot = full.rfind('.');
    return dot == std::string_view::npos ? full : full.substr(dot + 1);
}

}  // namespace Engine
