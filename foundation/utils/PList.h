#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Velmora::Core {

// A property-list node: a dict node fills its children, the other kinds the one member of
// their kind ("string", "integer", "real", "true"/"false", "array"). Load throws
// std::invalid_argument "Unsupported" for any other element, and for a key without a value or
// a number that does not parse; text that is not well-formed, or lacks the "plist" or "dict"
// element, throws Engine::XmlError. Numbers use the invariant culture.
class PList : public std::map<std::string, PList> {
public:
    PList() = default;
    // Loads the given document text.
    explicit PList(std::string_view strPath) { Load(strPath); }

    void Load(std::string_view strDocText);

    std::string Str;
    int32_t Int = 0;
    float Float = 0.0f;
    bool Bool = false;
    std::vector<PList> List;
};

}  // namespace Velmora::Core
