#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/serialization/nrbf/NrbfPrimitive.h"
#include "engine/serialization/nrbf/NrbfRecordType.h"
#include "engine/serialization/nrbf/NrbfValue.h"

namespace Engine::Nrbf {

// The declared type of a class member or of an array's elements.
struct NrbfMemberType {
    BinaryType Kind = BinaryType::Object;
    PrimitiveType Primitive = PrimitiveType::Null;  // for Primitive and PrimitiveArray
    std::string ClassName;                          // for SystemClass and Class
    std::string LibraryName;                        // for Class

    static NrbfMemberType Of(BinaryType kind) { return {kind, PrimitiveType::Null, {}, {}}; }
    static NrbfMemberType OfPrimitive(PrimitiveType type) { return {BinaryType::Primitive, type, {}, {}}; }
    static NrbfMemberType OfSystemClass(std::string name) {
        return {BinaryType::SystemClass, PrimitiveType::Null, std::move(name), {}};
    }
    static NrbfMemberType OfClass(std::string name, std::string library) {
        return {BinaryType::Class, PrimitiveType::Null, std::move(name), std::move(library)};
    }

    bool operator==(const NrbfMemberType&) const = default;
};

// What a class record declares: shared by every object of the class in one stream.
struct NrbfClassInfo {
    std::string Name;
    std::string LibraryName;  // empty for a system class
    std::vector<std::string> MemberNames;
    std::vector<NrbfMemberType> MemberTypes;  // parallel to MemberNames

    bool operator==(const NrbfClassInfo&) const = default;
};

struct NrbfClass {
    std::shared_ptr<const NrbfClassInfo> Info;
    std::vector<NrbfValue> Values;  // parallel to Info->MemberNames

    // The value of the first member with this name, or null when the class has none.
    const NrbfValue* Member(std::string_view name) const {
        for (std::size_t i = 0; i < Info->MemberNames.size(); ++i) {
            if (Info->MemberNames[i] == name) return &Values[i];
        }
        return nullptr;
    }
};

// A single-dimension array.
struct NrbfArray {
    NrbfMemberType ElementType;
    std::vector<NrbfValue> Elements;
};

// A string object. The format holds UTF-8; the reader keeps the bytes as the stream has them
// (its names it checks), and the writer refuses a text that is not UTF-8.
struct NrbfString {
    std::string Text;
};

using NrbfObject = std::variant<NrbfClass, NrbfArray, NrbfString>;

}  // namespace Engine::Nrbf
