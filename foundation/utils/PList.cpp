/*
 * Turns property-list XML into a tree of nodes. Load resets the node, parses the text and hands
 * the top dict to ReadDict, which recurses through nested dicts and arrays together with
 * ReadValue. Entries read before an exception stay in the node.
 */
#include "foundation/utils/PList.h"

#include <charconv>
#include <stdexcept>

#include "engine/xml/XmlElement.h"

namespace Velmora::Core {

namespace {

template <class Number>
Number Parse(const std::string& text) {
    Number value{};
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    // from_chars stops at the first character it cannot use, so the end check refuses trailing
    // text: "12px" yields 12 but leaves "px" and throws. Empty text, a leading space and a value
    // out of range throw as well.
    if (result.ec != std::errc() || result.ptr != end) throw std::invalid_argument("PList: \"" + text + "\" is not a number");
    return value;
}

PList ReadValue(const Engine::XmlElement& element);

void ReadDict(const Engine::XmlElement& dict, PList& node) {
    const auto& children = dict.Children;
    if (children.size() % 2 != 0) throw std::invalid_argument("PList: the key \"" + children.back().Text + "\" has no value");
    // Keys sit at even indexes with their values right after them; when a key is repeated, the
    // last value wins.
    for (size_t i = 0; i + 1 < children.size(); i += 2) node[children[i].Text] = ReadValue(children[i + 1]);
}

PList ReadValue(const Engine::XmlElement& element) {
    PList node;
    if (element.Name == "string") {
        node.Str = element.Text;
    } else if (element.Name == "integer") {
        node.Int = Parse<int32_t>(element.Text);
    } else if (element.Name == "real") {
        node.Float = Parse<float>(element.Text);
    } else if (element.Name == "true" || element.Name == "false") {
        node.Bool = element.Name == "true";
    } else if (element.Name == "dict") {
        ReadDict(element, node);
    } else if (element.Name == "array") {
        for (const Engine::XmlElement& child : element.Children) node.List.push_back(ReadValue(child));
    } else {
        throw std::invalid_argument("Unsupported");
    }
    return node;
}

}  // namespace

void PList::Load(std::string_view strDocText) {
    // clear empties only the map, so the value members are reset one by one.
    clear();
    Str.clear();
    Int = 0;
    Float = 0.0f;
    Bool = false;
    List.clear();
    if (strDocText.empty()) return;
    std::string text(strDocText);
    const size_t doctype = text.find("<!DOCTYPE");
    if (doctype != std::string::npos) {
        const size_t end = text.find(".dtd\">", doctype);
        // The 6 is the length of the searched ending, so the closing bracket goes too.
        if (end != std::string::npos) text.erase(doctype, end + 6 - doctype);
    }
    const Engine::XmlElement root = Engine::XmlElement::Parse(text);
    if (root.Name != "plist") throw Engine::XmlError("PList: the root element is not \"plist\"");
    const Engine::XmlElement* dict = root.Child("dict");
    if (dict == nullptr) throw Engine::XmlError("PList: the \"plist\" element has no \"dict\"");
    ReadDict(*dict, *this);
}

}  // namespace Velmora::Core
