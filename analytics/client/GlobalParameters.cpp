/*
 * Merges the custom members and the two ids into one JSON object text.
 */
#include "analytics/client/GlobalParameters.h"

namespace Velmora {

std::string GlobalParameters::Serialize() const {
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    if (CustomGlobalParameters) {
        const nlohmann::ordered_json custom = CustomGlobalParameters->ToDictionary();
        if (custom.is_object()) {
            for (const auto& [key, value] : custom.items()) object[key] = value;
        }
    }
    // Written last, so a custom "user_id" or "session_id" is overwritten.
    object["user_id"] = UserId;
    object["session_id"] = SessionId;
    return object.dump();
}

}  // namespace Velmora
