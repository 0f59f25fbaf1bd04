#pragma once

#include <concepts>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/content/ContentError.h"
#include "engine/content/ContentKeyframe.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"

namespace Engine {

class ContentNode;

// A type read from content by its own code: `static T FromContent(const ContentNode& node)`.
template <class T>
concept ContentReadable = requires(const ContentNode& node) {
    { T::FromContent(node) } -> std::same_as<T>;
};

// One value of a content file, with the file's name and the path that leads to it, so that
// every check can say exactly what is wrong where. Reading throws ContentError:
//     ContentNode level = file.Array("levels")[3];
//     int target = level.Child("goal").Required<int>("targetScore");
//     Color tint = level.Optional<Color>("tint", Color::White());
// Values: bool, integers (in range), float (finite), double, std::string, enums (as integers), Color
// ("#RRGGBB" / "#RRGGBBAA"), Vector2 ([x, y]), Vector3 ([x, y] or [x, y, z]), Vector2Int,
// ContentKeyframe, std::vector of these, and types with FromContent. Cheap to copy.
class ContentNode {
public:
    using Json = nlohmann::ordered_json;

    // The root of a document, parsed from text; not JSON (a number out of range included) ->
    // ContentError naming the file and the field where it stopped.
    static ContentNode Parse(std::string file, std::string_view text);

    const std::string& File() const { return document->file; }
    // "levels[3].goal"; empty at the root.
    const std::string& Path() const { return path; }
    const Json& Value() const { return *value; }

    bool IsObject() const { return value->is_object(); }
    bool IsArray() const { return value->is_array(); }
    // The member is present and not null.
    bool Has(std::string_view field) const;

    // A member that must be present (of any kind).
    ContentNode Field(std::string_view field) const;
    // A member that must be an object.
    ContentNode Child(std::string_view field) const;
    // A member that must be an array; its elements.
    std::vector<ContentNode> Array(std::string_view field) const;
    // This node as an array / as an object.
    std::vector<ContentNode> Elements() const;
    std::vector<std::pair<std::string, ContentNode>> Members() const;

    template <class T>
    T As() const;
    template <class T>
    T Required(std::string_view field) const {
        return Field(field).As<T>();
    }
    // The fallback when the member is absent or null; a present member must be valid.
    template <class T>
    T Optional(std::string_view field, T fallback) const {
        return Has(field) ? Field(field).As<T>() : std::move(fallback);
    }

    // An authored curve: a non-empty array of keyframes with times that never decrease.
    std::vector<ContentKeyframe> AsCurve() const;
    std::vector<ContentKeyframe> Curve(std::string_view field) const { return Field(field).AsCurve(); }

    // Refuses this value, or one of its members, with the given problem.
    [[noreturn]] void Fail(std::string_view problem) const;
    [[noreturn]] void Fail(std::string_view field, std::string_view problem) const;

private:
    struct Document {
        std::string file;
        Json root;
    };

    ContentNode(std::shared_ptr<const Document> document_, const Json* value_, std::string path_)
        : document(std::move(document_)), value(value_), path(std::move(path_)) {}

    std::string MemberPath(std::string_view field) const;
    std::string ElementPath(std::size_t index) const;
    const Json& ExpectObject() const;

    template <class I>
    I AsInteger() const;
    template <class V>
    std::vector<V> AsVector() const;

    bool AsBool() const;
    double AsNumber() const;
    float AsFloat() const;
    std::string AsString() const;
    Color AsColor() const;
    Vector2 AsVector2() const;
    Vector3 AsVector3() const;
    Vector2Int AsVector2Int() const;
    ContentKeyframe AsKeyframe() const;

    std::shared_ptr<const Document> document;
    const Json* value;
    std::string path;
};

namespace ContentNodeDetail {
template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T>
constexpr bool AlwaysFalse = false;
}  // namespace ContentNodeDetail

template <class I>
I ContentNode::AsInteger() const {
    if (value->is_number_unsigned()) {
        const auto number = value->get<std::uint64_t>();
        if (std::in_range<I>(number)) return static_cast<I>(number);
    } else if (value->is_number_integer()) {
        const auto number = value->get<std::int64_t>();
        if (std::in_range<I>(number)) return static_cast<I>(number);
    } else {
        Fail("expected an integer");
    }
    Fail("expected an integer from " + std::to_string(std::numeric_limits<I>::min()) + " to " +
         std::to_string(std::numeric_limits<I>::max()));
}

template <class V>
std::vector<V> ContentNode::AsVector() const {
    std::vector<V> result;
    for (const ContentNode& element : Elements()) result.push_back(element.As<V>());
    return result;
}

template <class T>
T ContentNode::As() const {
    if constexpr (ContentReadable<T>) {
        return T::FromContent(*this);
    } else if constexpr (std::is_same_v<T, bool>) {
        return AsBool();
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<T>(AsInteger<std::underlying_type_t<T>>());
    } else if constexpr (std::is_integral_v<T>) {
        return AsInteger<T>();
    } else if constexpr (std::is_same_v<T, float>) {
        return AsFloat();
    } else if constexpr (std::is_floating_point_v<T>) {
        return static_cast<T>(AsNumber());
    } else if constexpr (std::is_same_v<T, std::string>) {
        return AsString();
    } else if constexpr (std::is_same_v<T, Color>) {
        return AsColor();
    } else if constexpr (std::is_same_v<T, Vector2>) {
        return AsVector2();
    } else if constexpr (std::is_same_v<T, Vector3>) {
        return AsVector3();
    } else if constexpr (std::is_same_v<T, Vector2Int>) {
        return AsVector2Int();
    } else if constexpr (std::is_same_v<T, ContentKeyframe>) {
        return AsKeyframe();
    } else if constexpr (ContentNodeDetail::IsVector<T>::value) {
        return AsVector<typename T::value_type>();
    } else {
        static_assert(ContentNodeDetail::AlwaysFalse<T>, "ContentNode: no content form for this type (add FromContent)");
    }
}

}  // namespace Engine
