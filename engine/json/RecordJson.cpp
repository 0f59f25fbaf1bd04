#include "engine/json/RecordJson.h"

namespace Engine {

namespace RecordJsonDetail {

std::string Excerpt(const RecordJsonValue& json) {
    constexpr std::size_t Longest = 40;
    std::string text = DumpJson(json);
    if (text.size() <= Longest) return text;
    std::size_t cut = Longest;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;  // not inside a character
    text = text.substr(0, cut) + "...";
    return text;
}

void JsonMismatches::Add(const JsonPlace& place, std::string_view expected, const RecordJsonValue& found) {
    const std::string path = place.Path();
    if (problems.empty()) {
        firstPath = path;
    } else {
        problems += "; ";
    }
    if (!problems.empty() || path != firstPath) problems += path + ": ";
    problems += "expected " + std::string(expected) + ", found " + Excerpt(found);
}

}  // namespace RecordJsonDetail

std::string DumpJson(const RecordJsonValue& json) {
    return json.dump(-1, ' ', false, RecordJsonValue::error_handler_t::replace);
}

}  // namespace Engine
