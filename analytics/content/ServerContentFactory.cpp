/*
 * Checks a JSON element's type and the members that type needs, then builds the matching content
 * object. Both accepted types end up as a UserProperty, so the rest of the code handles one kind.
 * Each rejected element gives null, which callers have to test for.
 */
#include "analytics/content/ServerContentFactory.h"

#include "analytics/content/UserProperty.h"
#include "analytics/logging/QuennelLogger.h"

namespace Velmora {

namespace {

bool HasText(const nlohmann::ordered_json& dictionary, const char* member) {
    const auto found = dictionary.find(member);
    return found != dictionary.end() && found->is_string();
}

}  // namespace

std::shared_ptr<ServerContent> ServerContentFactory::FromDictionary(const nlohmann::ordered_json& dictionary, QuennelLogger& logger) {
    // The type must be confirmed before the lookup below, because operator[] on a const JSON
    // object requires the key to exist.
    if (!dictionary.is_object() || !HasText(dictionary, "type")) {
        logger.Error("type field missing on Quennel server content: " + dictionary.dump());
        return nullptr;
    }
    const std::string type = dictionary["type"].get<std::string>();
    if (type == "user_property") {
        if (HasText(dictionary, "name") && HasText(dictionary, "value")) {
            return std::make_shared<UserProperty>(logger, dictionary["name"].get<std::string>(), dictionary["value"]);
        }
        logger.Error("Invalid user property content: " + dictionary.dump());
        return nullptr;
    }
    // The model serves as name and the segment as value: model "shop" with segment "a" becomes the
    // property shop = "a". It is written back as user_property, so a stored element of this type
    // is converted at the next save.
    if (type == "cms") {
        if (HasText(dictionary, "model") && HasText(dictionary, "segment")) {
            return std::make_shared<UserProperty>(logger, dictionary["model"].get<std::string>(), dictionary["segment"]);
        }
        logger.Warning("Failed to convert legacy CMS to user_property due to Invalid CMS content: " + dictionary.dump());
        return nullptr;
    }
    logger.Warning("Unknown Quennel server content type: " + type);
    return nullptr;
}

}  // namespace Velmora
