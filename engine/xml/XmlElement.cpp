#include "engine/xml/XmlElement.h"

#include <pugixml.hpp>

namespace Engine {

namespace {

XmlElement Convert(const pugi::xml_node& node) {
    XmlElement element;
    element.Name = node.name();
    element.Text = node.child_value();
    for (const pugi::xml_node& child : node.children()) {
        if (child.type() == pugi::node_element) element.Children.push_back(Convert(child));
    }
    return element;
}

}  // namespace

XmlElement XmlElement::Parse(std::string_view document) {
    pugi::xml_document parsed;
    // pugixml skips a document type without reading its declarations and never loads external
    // entities, so the text alone decides what is read.
    const pugi::xml_parse_result result = parsed.load_buffer(document.data(), document.size(), pugi::parse_default & ~pugi::parse_doctype);
    if (!result) throw XmlError(std::string("XML: ") + result.description() + " at offset " + std::to_string(result.offset));
    const pugi::xml_node root = parsed.document_element();
    if (!root) throw XmlError("XML: the document has no root element");
    return Convert(root);
}

const XmlElement* XmlElement::Child(std::string_view name) const {
    for (const XmlElement& child : Children) {
        if (child.Name == name) return &child;
    }
    return nullptr;
}

}  // namespace Engine
