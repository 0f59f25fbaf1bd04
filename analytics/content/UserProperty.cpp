/*
 * Implements a content whose value is text or null and whose identity is its name. The value is
 * checked on every way in, so Value and ToDictionary see only those two kinds.
 */
#include "analytics/content/UserProperty.h"

#include "analytics/logging/QuennelLogger.h"

namespace Velmora {

UserProperty::UserProperty(QuennelLogger& logger_, std::string name_, nlohmann::ordered_json value) : ServerContent(logger_), name(std::move(name_)) {
    // The content starts as null, so an incompatible value leaves the new property null; later, a
    // refused value leaves the earlier one standing.
    UserProperty::SetContent(std::move(value));
}

void UserProperty::SetContent(nlohmann::ordered_json value) {
    if (!value.is_null() && !value.is_string()) {
        logger.Error("Incompatible UserProperty's content type: " + value.dump());
        return;
    }
    content = std::move(value);
}

bool UserProperty::IsSameContent(const ServerContent& other) const {
    const auto* property = dynamic_cast<const UserProperty*>(&other);
    // Only the names are compared, which lets a new value for a known name replace the stored one
    // instead of being added beside it.
    return property != nullptr && property->name == name;
}

std::optional<std::string> UserProperty::Value() const {
    if (content.is_string()) return content.get<std::string>();
    return std::nullopt;
}

nlohmann::ordered_json UserProperty::ToDictionary() const {
    return {{"type", Type()}, {"name", name}, {"value", content.is_string() ? content : nlohmann::ordered_json()}};
}

}  // namespace Velmora
