#pragma once

#include <string>

#include "foundation/reflection/ReflectedType.h"

namespace Velmora::Core {

// A reference to a declared type stored as its full name and resolved on first use.
class SerializableType {
public:
    SerializableType() = default;
    SerializableType(const ReflectedType* type_) : type(type_), dataStr(type_ != nullptr ? type_->FullName : std::string()) {}

    const ReflectedType* Type() const;
    void OnBeforeSerialize() { dataStr = type != nullptr ? type->FullName : std::string(); }
    void OnAfterDeserialize();

    const std::string& DataStr() const { return dataStr; }
    void SetDataStr(std::string value) { dataStr = std::move(value); }

    bool Equals(const SerializableType& other) const { return Type() == other.Type(); }
    bool operator==(const SerializableType& other) const { return Equals(other); }
    size_t GetHashCode() const { return std::hash<const ReflectedType*>()(Type()); }

private:
    mutable const ReflectedType* type = nullptr;
    std::string dataStr;
};

// The same, for a type known at compile time.
template <class T>
class SerializableTypeOf : public SerializableType {
public:
    using SerializableType::SerializableType;
    operator const ReflectedType*() const { return Type(); }
};

}  // namespace Velmora::Core
