#pragma once

#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeindex>

namespace Velmora::Core {

// Marks an array whose elements are labelled by the value names of an enumeration.
class EnumAsIndex {
public:
    // Throws std::invalid_argument "<name> is not an enum" for any other type.
    EnumAsIndex(std::type_index type, bool isEnumeration, const std::string& typeName) : targetEnumType(type) {
        if (!isEnumeration) throw std::invalid_argument(typeName + " is not an enum");
    }
    template <class T>
    static EnumAsIndex Of(const std::string& typeName) {
        return EnumAsIndex(typeid(T), std::is_enum_v<T>, typeName);
    }

    std::type_index TargetEnumType() const { return targetEnumType; }

private:
    std::type_index targetEnumType;
};

}  // namespace Velmora::Core
