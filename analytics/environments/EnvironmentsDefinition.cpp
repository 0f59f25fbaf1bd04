#include "analytics/environments/EnvironmentsDefinition.h"

#include <exception>
#include <vector>

#include "engine/content/ContentLoader.h"
#include "foundation/logging/Debug.h"

namespace Velmora::QuennelEvents {

namespace {

std::vector<EnvironmentProperties> LoadEnvironments() {
    std::vector<EnvironmentProperties> environments;
    try {
        Engine::ContentLoader content;
        const Engine::ContentNode file = content.Load(EnvironmentsDefinition::SettingsFile);
        for (std::string_view name : {EnvironmentsDefinition::Production, EnvironmentsDefinition::Staging}) {
            const Engine::ContentNode keys = file.Child(name);
            environments.push_back({keys.Required<std::string>("apiKey"), keys.Required<std::string>("hmacKey"), std::string(name)});
        }
    } catch (const std::exception& failure) {
        // The message names the file and the field, never a key's value.
        Debug::LogError(std::string("[Quennel] Analytics environments unavailable: ") + failure.what());
        environments.clear();
    }
    return environments;
}

const std::vector<EnvironmentProperties>& Environments() {
    static const std::vector<EnvironmentProperties> environments = LoadEnvironments();
    return environments;
}

}  // namespace

std::optional<EnvironmentProperties> EnvironmentsDefinition::GetEnvironmentProperties(std::string_view name) {
    for (const EnvironmentProperties& environment : Environments()) {
        if (environment.Name == name) return environment;
    }
    return std::nullopt;
}

std::optional<EnvironmentProperties> EnvironmentsDefinition::FindByApiKey(std::string_view apiKey) {
    for (const EnvironmentProperties& environment : Environments()) {
        if (environment.ApiKey == apiKey) return environment;
    }
    return std::nullopt;
}

}  // namespace Velmora::QuennelEvents
