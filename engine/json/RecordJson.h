#pragma once

#include <array>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/json/JsonFloat.h"
#include "engine/json/JsonParseError.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"

// Plain records to JSON and back, the engine's way: one object per record with its stored
// fields by name in declaration order, enums as their integers, nested records as objects,
// vectors and arrays as arrays, an empty std::optional as null. Reading is forgiving: a member
// that is missing (or of the wrong kind) keeps the field's current value, unknown members are
// ignored; only text that is not JSON at all is refused.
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
template <class T>
void ReadJsonValue(const RecordJsonValue& json, T& value);

namespace RecordJsonDetail {

struct FieldWriter {
    RecordJsonValue& object;
    template <class F>
    void operator()(std::string_view name, const F& field) {
        object[std::string(name)] = ToJsonValue(field);
    }
};

struct FieldReader {
    const RecordJsonValue& object;
    template <class F>
    void operator()(std::string_view name, F& field) {
        const auto found = object.find(std::string(name));
        if (found != object.end()) ReadJsonValue(*found, field);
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

// Integers accept JSON integers in range and integral numbers written with a fraction part.
template <std::integral I>
void ReadInteger(const RecordJsonValue& json, I& value) {
    if (json.is_number_unsigned()) {
        const auto number = json.get<std::uint64_t>();
        if (std::in_range<I>(number)) value = static_cast<I>(number);
    } else if (json.is_number_integer()) {
        const auto number = json.get<std::int64_t>();
        if (std::in_range<I>(number)) value = static_cast<I>(number);
    } else if (json.is_number_float()) {
        const double number = json.get<double>();
        constexpr double exactLimit = 9007199254740992.0;  // 2^53: every integer below is exact
        if (std::floor(number) == number && std::fabs(number) <= exactLimit &&
            std::in_range<I>(static_cast<std::int64_t>(number))) {
            value = static_cast<I>(number);
        }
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

template <class T>
void ReadJsonValue(const RecordJsonValue& json, T& value) {
    using namespace RecordJsonDetail;
    if constexpr (std::is_same_v<T, bool>) {
        if (json.is_boolean()) value = json.get<bool>();
    } else if constexpr (std::is_enum_v<T>) {
        auto number = static_cast<std::underlying_type_t<T>>(value);
        ReadInteger(json, number);
        value = static_cast<T>(number);
    } else if constexpr (std::is_integral_v<T>) {
        ReadInteger(json, value);
    } else if constexpr (std::is_floating_point_v<T>) {
        if (json.is_number()) value = static_cast<T>(json.get<double>());
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (json.is_string()) value = json.get<std::string>();
    } else if constexpr (IsOptional<T>::value) {
        if (json.is_null()) {
            value.reset();
        } else {
            typename T::value_type element = value.value_or(typename T::value_type{});
            ReadJsonValue(json, element);
            value = std::move(element);
        }
    } else if constexpr (IsVector<T>::value) {
        if (!json.is_array()) return;
        T elements(json.size());
        for (std::size_t i = 0; i < json.size(); ++i) ReadJsonValue(json[i], elements[i]);
        value = std::move(elements);
    } else if constexpr (IsArray<T>::value) {
        if (!json.is_array()) return;
        for (std::size_t i = 0; i < json.size() && i < value.size(); ++i) ReadJsonValue(json[i], value[i]);
    } else if constexpr (Record<T>) {
        if (!json.is_object()) return;
        FieldReader reader{json};
        Visit(reader, value);
    } else {
        static_assert(AlwaysFalse<T>, "RecordJson: this field type has no JSON form (declare VisitFields)");
    }
}

// Parses text as JSON; throws JsonParseError when it is not JSON.
RecordJsonValue ParseJson(std::string_view text);
// Compact text of a document; invalid UTF-8 in strings is replaced rather than refused.
std::string DumpJson(const RecordJsonValue& json);

template <class T>
std::string ToJson(const T& record) {
    return DumpJson(ToJsonValue(record));
}

// Overwrites the fields named in the text; the record is left as it was when the text is not JSON.
template <class T>
void FromJsonInto(T& record, std::string_view text) {
    const RecordJsonValue json = ParseJson(text);
    ReadJsonValue(json, record);
}

// A record made with its defaults, then read from the text. Throws JsonParseError.
template <class T>
T FromJson(std::string_view text) {
    T record{};
    FromJsonInto(record, text);
    return record;
}

}  // namespace Engine
