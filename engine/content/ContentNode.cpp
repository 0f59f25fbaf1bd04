#include "engine/content/ContentNode.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/json/JsonParse.h"

namespace Engine {

ContentNode ContentNode::Parse(std::string file, std::string_view text) {
    auto document = std::make_shared<Document>();
    document->file = std::move(file);
    try {
        document->root = ParseJson(text);
    } catch (const JsonParseError& error) {
        throw ContentError(document->file, error.Path(), error.Problem());
    }
    const Json* root = &document->root;
    return ContentNode(std::move(document), root, "");
}

std::string ContentNode::MemberPath(std::string_view field) const {
    return path.empty() ? std::string(field) : fmt::format("{}.{}", path, field);
}

std::string ContentNode::ElementPath(std::size_t index) const { return fmt::format("{}[{}]", path, index); }

void ContentNode::Fail(std::string_view problem) const { throw ContentError(File(), path, std::string(problem)); }

void ContentNode::Fail(std::string_view field, std::string_view problem) const {
    throw ContentError(File(), MemberPath(field), std::string(problem));
}

const ContentNode::Json& ContentNode::ExpectObject() const {
    if (!value->is_object()) Fail("expected an object");
    return *value;
}

bool ContentNode::Has(std::string_view field) const {
    const Json& object = ExpectObject();
    const auto found = object.find(std::string(field));
    return found != object.end() && !found->is_null();
}

ContentNode ContentNode::Field(std::string_view field) const {
    const Json& object = ExpectObject();
    const auto found = object.find(std::string(field));
    if (found == object.end()) Fail(field, "required field is missing");
    return ContentNode(document, &*found, MemberPath(field));
}

ContentNode ContentNode::Child(std::string_view field) const {
    ContentNode child = Field(field);
    child.ExpectObject();
    return child;
}

std::vector<ContentNode> ContentNode::Array(std::string_view field) const { return Field(field).Elements(); }

std::vector<ContentNode> ContentNode::Elements() const {
    if (!value->is_array()) Fail("expected an array");
    std::vector<ContentNode> elements;
    elements.reserve(value->size());
    for (std::size_t i = 0; i < value->size(); ++i) elements.push_back(ContentNode(document, &(*value)[i], ElementPath(i)));
    return elements;
}

std::vector<std::pair<std::string, ContentNode>> ContentNode::Members() const {
    const Json& object = ExpectObject();
    std::vector<std::pair<std::string, ContentNode>> members;
    members.reserve(object.size());
    for (const auto& [name, member] : object.items()) members.emplace_back(name, ContentNode(document, &member, MemberPath(name)));
    return members;
}

bool ContentNode::AsBool() const {
    if (!value->is_boolean()) Fail("expected true or false");
    return value->get<bool>();
}

double ContentNode::AsNumber() const {
    if (!value->is_number()) Fail("expected a number");
    return value->get<double>();
}

float ContentNode::AsFloat() const {
    // A double beyond the float range would turn into infinity and silently switch off
    // whatever the field times or scales.
    const auto number = static_cast<float>(AsNumber());
    if (!std::isfinite(number)) Fail("expected a number within the range of a float");
    return number;
}

std::string ContentNode::AsString() const {
    if (!value->is_string()) Fail("expected a string");
    return value->get<std::string>();
}

Color ContentNode::AsColor() const {
    Color colour;
    if (!value->is_string() || !Color::TryParseHex(value->get_ref<const std::string&>().c_str(), colour)) {
        Fail("expected a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
    }
    return colour;
}

Vector2 ContentNode::AsVector2() const {
    if (!value->is_array() || value->size() != 2) Fail("expected [x, y]");
    const auto elements = Elements();
    return {elements[0].As<float>(), elements[1].As<float>()};
}

Vector3 ContentNode::AsVector3() const {
    if (!value->is_array() || (value->size() != 2 && value->size() != 3)) Fail("expected [x, y] or [x, y, z]");
    const auto elements = Elements();
    return {elements[0].As<float>(), elements[1].As<float>(), elements.size() == 3 ? elements[2].As<float>() : 0.0f};
}

Vector2Int ContentNode::AsVector2Int() const {
    if (!value->is_array() || value->size() != 2) Fail("expected [x, y]");
    const auto elements = Elements();
    return {elements[0].As<int>(), elements[1].As<int>()};
}

ContentKeyframe ContentNode::AsKeyframe() const {
    if (!value->is_array() || (value->size() != 2 && value->size() != 4)) {
        Fail("expected a keyframe [time, value] or [time, value, inTangent, outTangent]");
    }
    const auto elements = Elements();
    ContentKeyframe key{elements[0].As<float>(), elements[1].As<float>()};
    if (elements.size() == 4) {
        key.inTangent = elements[2].As<float>();
        key.outTangent = elements[3].As<float>();
    }
    return key;
}

std::vector<ContentKeyframe> ContentNode::AsCurve() const {
    const auto elements = Elements();
    if (elements.empty()) Fail("expected at least one keyframe");
    std::vector<ContentKeyframe> keys;
    keys.reserve(elements.size());
    for (const ContentNode& element : elements) {
        keys.push_back(element.AsKeyframe());
        if (keys.size() > 1 && keys.back().time < keys[keys.size() - 2].time) element.Fail("keyframe times must not decrease");
    }
    return keys;
}

}  // namespace Engine
