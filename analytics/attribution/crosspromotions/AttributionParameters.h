#pragma once

#include <map>
#include <optional>
#include <string>

namespace QV_AppsFlyer::CrossPromotions {

// What a promotion link says: the app it promotes, its campaign, the two app names, and every
// value of the link. A value the link does not carry is absent.
struct AttributionParameters {
    std::string destinationAppId;
    std::optional<std::string> campaignId;
    std::optional<std::string> originAppName;
    std::optional<std::string> destinationAppName;
    std::map<std::string, std::string> parametersDict;

    bool IsValid() const {
        const auto present = [](const std::optional<std::string>& value) { return value.has_value() && !value->empty(); };
        return !destinationAppId.empty() && present(campaignId) && present(originAppName) && present(destinationAppName);
    }
};

}  // namespace QV_AppsFlyer::CrossPromotions
