#pragma once

#include <array>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/json/JsonFloat.h"
#include "engine/json/JsonParse.h"
#include "engine/json/JsonParseError.h"
#include "engine/json/JsonShapeError.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"

// Plain records to JSON and back, the engine's way: one object per record with its stored
// fields by name in declaration order, enums as their integers, nested records as objects,
// vectors and arrays as arrays, an empty std::optional as null. Reading is forgiving where no
// data is lost: a member that is missing or null keeps the field's current value and unknown
// members are ignored. Text that is not JSON, and JSON that does not fit the record (not an
// object, a member of another kind, a number out of the field's range), is refused, so that
// a caller never drops stored data without knowing.
//
// A record lists its stored fields, in order, with a member template (no macros):
//     struct WalletData {
//         int Coins = 0;
//         template <class V> void VisitFields(V& v) { v("Coins", Coins); }
//     };
// A type that cannot be changed may instead have a free VisitFields(V&, T&) beside it.
namespace Engine {

using RecordJsonValue = nlohmann::ordered_json;

// The engine's vector and colour structs are records too, with their components as members.
template <class V>
void VisitFields(V& v, Vector2& value) {
    v("x", value.x);
    v("y", value.y);
}
template <class V>
void VisitFields(V& v, Vector3& value) {
    v("x", value.x);
    v("y", value.y);
    v("z", value.z);
}
template <class V>
void VisitFields(V& v, Vector2Int& value) {
    v("x", value.x);
    v("y", value.y);
}
template <class V>
void VisitFields(V& v, Color& value) {
    v("r", value.r);
    v("g", value.g);
    v("b", value.b);
    v("a", value.a);
}

template <class T>
RecordJsonValue ToJsonValue(const T& value);

namespace RecordJsonDetail {

struct FieldWriter {
    RecordJsonValue& object;
    template <class F>
    void operator()(std::string_view name, const F& field) {
        object[std::string(name)] = ToJsonValue(field);
    }
};

// Where a value sits in the document; turned into text only when something does not fit.
struct JsonPlace {
    const JsonPlace* parent = nullptr;
    std::string_view member;  // empty for an array element
    std::size_t index = 0;

    std::string Path() const {
        std::string path = parent != nullptr ? parent->Path() : std::string();
        if (parent == nullptr) return path;
        if (member.empty()) return path + "[" + std::to_string(index) + "]";
        return path.empty() ? std::string(member) : path + "." + std::string(member);
    }
};

// A short text of a value for messages.
std::string Excerpt(const RecordJsonValue& json);

// Collects the members that did not fit while the rest of the record is read.
struct JsonMismatches {
    std::string firstPath;
    std::string problems;
    void Add(const JsonPlace& place, std::string_view expected, const RecordJsonValue& found);
};

template <class T>
void ReadValue(const RecordJsonValue& json, T& value, const JsonPlace& place, JsonMismatches& mismatches);

struct FieldReader {
    const RecordJsonValue& object;
    const JsonPlace& place;
    JsonMismatches& mismatches;
    template <class F>
    void operator()(std::string_view name, F& field) {
        const auto found = object.find(std::string(name));
        if (found != object.end()) ReadValue(*found, field, JsonPlace{&place, name}, mismatches);
    }
};

template <class T>
concept MemberVisit = requires(T& record, FieldWriter& visitor) { record.VisitFields(visitor); };
template <class T>
concept FreeVisit = requires(T& record, FieldWriter& visitor) { VisitFields(visitor, record); };
template <class T>
concept Record = MemberVisit<T> || FreeVisit<T>;

template <class Visitor, class T>
void Visit(Visitor& visitor, T& record) {
    if constexpr (MemberVisit<T>) {
        record.VisitFields(visitor);
    } else {
        VisitFields(visitor, record);
    }
}

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T>
struct IsArray : std::false_type {};
template <class T, std::size_t N>
struct IsArray<std::array<T, N>> : std::true_type {};

template <class T>
constexpr bool AlwaysFalse = false;

// Integers accept JSON integers in range and integral numbers written with a fraction part;
// false when the value is none of these.
template <std::integral I>
bool ReadInteger(const RecordJsonValue& json, I& value) {
    if (json.is_number_unsigned()) {
        const auto number = json.get<std::uint64_t>();
        if (!std::in_range<I>(number)) return false;
        value = static_cast<I>(number);
    } else if (json.is_number_integer()) {
        const auto number = json.get<std::int64_t>();
        if (!std::in_range<I>(number)) return false;
        value = static_cast<I>(number);
    } else if (json.is_number_float()) {
        const double number = json.get<double>();
        constexpr double exactLimit = 9007199254740992.0;  // 2^53: every integer below is exact
        if (std::floor(number) != number || std::fabs(number) > exactLimit ||
            !std::in_range<I>(static_cast<std::int64_t>(number))) {
            return false;
        }
        value = static_cast<I>(number);
    } else {
        return false;
    }
    return true;
}

template <std::integral I>
std::string IntegerRange() {
    return "an integer from " + std::to_string(std::numeric_limits<I>::min()) + " to " +
           std::to_string(std::numeric_limits<I>::max());
}

template <class T>
void ReadValue(const RecordJsonValue& json, T& value, const JsonPlace& place, JsonMismatches& mismatches) {
    // A null member is "not given": the writer uses it only for empty optionals and floats
    // that are not numbers.
    if (json.is_null()) {
        if constexpr (IsOptional<T>::value) value.reset();
        return;
    }
    if constexpr (std::is_same_v<T, bool>) {
        if (json.is_boolean()) {
            value = json.get<bool>();
        } else {
            mismatches.Add(place, "true or false", json);
        }
    } else if constexpr (std::is_enum_v<T>) {
        auto number = static_cast<std::underlying_type_t<T>>(value);
        if (ReadInteger(json, number)) {
            value = static_cast<T>(number);
        } else {
            mismatches.Add(place, IntegerRange<std::underlying_type_t<T>>(), json);
        }
    } else if constexpr (std::is_integral_v<T>) {
        if (!ReadInteger(json, value)) mismatches.Add(place, IntegerRange<T>(), json);
    } else if constexpr (std::is_floating_point_v<T>) {
        const auto number = json.is_number() ? static_cast<T>(json.get<double>()) : T{};
        if (json.is_number() && std::isfinite(number)) {
            value = number;
        } else {
            mismatches.Add(place, "a finite number", json);
        }
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (json.is_string()) {
            value = json.get<std::string>();
        } else {
            mismatches.Add(place, "a string", json);
        }
    } else if constexpr (IsOptional<T>::value) {
        typename T::value_type element = value.value_or(typename T::value_type{});
        ReadValue(json, element, place, mismatches);
        value = std::move(element);
    } else if constexpr (IsVector<T>::value) {
        if (!json.is_array()) return mismatches.Add(place, "an array", json);
        T elements(json.size());
        for (std::size_t i = 0; i < json.size(); ++i) ReadValue(json[i], elements[i], JsonPlace{&place, {}, i}, mismatches);
        value = std::move(elements);
    } else if constexpr (IsArray<T>::value) {
        if (!json.is_array()) return mismatches.Add(place, "an array", json);
        for (std::size_t i = 0; i < json.size() && i < value.size(); ++i) {
            ReadValue(json[i], value[i], JsonPlace{&place, {}, i}, mismatches);
        }
    } else if constexpr (Record<T>) {
        if (!json.is_object()) return mismatches.Add(place, "an object", json);
        FieldReader reader{json, place, mismatches};
        Visit(reader, value);
    } else {
        static_assert(AlwaysFalse<T>, "RecordJson: this field type has no JSON form (declare VisitFields)");
    }
}

}  // namespace RecordJsonDetail

template <class T>
RecordJsonValue ToJsonValue(const T& value) {
    using namespace RecordJsonDetail;
    if constexpr (std::is_same_v<T, bool>) {
        return value;
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<std::underlying_type_t<T>>(value);
    } else if constexpr (std::is_integral_v<T>) {
        return value;
    } else if constexpr (std::is_same_v<T, float>) {
        return JsonFloat(value);
    } else if constexpr (std::is_same_v<T, double>) {
        return value;
    } else if constexpr (std::is_same_v<T, std::string>) {
        return value;
    } else if constexpr (IsOptional<T>::value) {
        return value ? ToJsonValue(*value) : RecordJsonValue(nullptr);
    } else if constexpr (IsVector<T>::value || IsArray<T>::value) {
        RecordJsonValue array = RecordJsonValue::array();
        for (const auto& element : value) array.push_back(ToJsonValue(element));
        return array;
    } else if constexpr (Record<T>) {
        RecordJsonValue object = RecordJsonValue::object();
        FieldWriter writer{object};
        // The writer only reads the fields; VisitFields is declared once, without const.
        Visit(writer, const_cast<T&>(value));
        return object;
    } else {
        static_assert(AlwaysFalse<T>, "RecordJson: this field type has no JSON form (declare VisitFields)");
    }
}

// Compact text of a document; invalid UTF-8 in strings is replaced rather than refused.
std::string DumpJson(const RecordJsonValue& json);

template <class T>
std::string ToJson(const T& record) {
    return DumpJson(ToJsonValue(record));
}

// Overwrites the fields named in a document. Throws JsonShapeError, after reading every member
// that fits, when some do not (naming them); a record read from a document that is not an
// object stays as it was. Lists and plain values are read by the same rules as members.
template <class T>
void ReadJsonValue(const RecordJsonValue& json, T& record) {
    if constexpr (RecordJsonDetail::Record<T>) {
        if (!json.is_object()) throw JsonShapeError("", "expected an object, found " + RecordJsonDetail::Excerpt(json));
    }
    RecordJsonDetail::JsonMismatches mismatches;
    RecordJsonDetail::ReadValue(json, record, RecordJsonDetail::JsonPlace{}, mismatches);
    if (!mismatches.problems.empty()) throw JsonShapeError(mismatches.firstPath, mismatches.problems);
}

// Overwrites the fields named in the text. Throws JsonParseError, leaving the record as it
// was, when the text is not JSON, and JsonShapeError as ReadJsonValue does.
template <class T>
void FromJsonInto(T& record, std::string_view text) {
    ReadJsonValue(ParseJson(text), record);
}

// A record made with its defaults, then read from the text. Throws what FromJsonInto throws.
template <class T>
T FromJson(std::string_view text) {
    T record{};
    FromJsonInto(record, text);
    return record;
}

}  // namespace Engine
