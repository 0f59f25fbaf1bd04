#include "engine/json/RecordJson.h"

namespace Engine {

RecordJsonValue ParseJson(std::string_view text) {
    try {
        return RecordJsonValue::parse(text.begin(), text.end());
    } catch (const RecordJsonValue::parse_error& error) {
        throw JsonParseError(std::string("text is not JSON: ") + error.what());
    }
}

std::string DumpJson(const RecordJsonValue& json) {
    return json.dump(-1, ' ', false, RecordJsonValue::error_handler_t::replace);
}

}  // namespace Engine
