#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "analytics/environments/EnvironmentProperties.h"

namespace Velmora::QuennelEvents {

// The two analytics environments, "production" and "staging", with their keys from the
// settings file "analytics/environments.json" of the content folder (read once, any thread).
class EnvironmentsDefinition {
public:
    static constexpr std::string_view Production = "production";
    static constexpr std::string_view Staging = "staging";
    static constexpr const char* SettingsFile = "analytics/environments.json";

    // Empty for any other name, or when the settings cannot be read (logged once).
    static std::optional<EnvironmentProperties> GetEnvironmentProperties(std::string_view name);
    // The environment whose API key this is, for queue files of an earlier version.
    static std::optional<EnvironmentProperties> FindByApiKey(std::string_view apiKey);
};

}  // namespace Velmora::QuennelEvents
