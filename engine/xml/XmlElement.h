#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// Text that is not well-formed XML.
class XmlError : public std::runtime_error {
public:
    explicit XmlError(const std::string& message) : std::runtime_error(message) {}
};

// One element of a parsed document: its name, its own text and its child elements in order.
// Documents are read without their document type: entities it would declare are never
// expanded, so a document cannot make the reader fetch or grow anything.
struct XmlElement {
    std::string Name;
    std::string Text;
    std::vector<XmlElement> Children;

    // The root element; throws XmlError.
    static XmlElement Parse(std::string_view document);
    // The first child of that name, or null.
    const XmlElement* Child(std::string_view name) const;
};

}  // namespace Engine
