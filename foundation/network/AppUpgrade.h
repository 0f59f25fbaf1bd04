#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "engine/tasks/Task.h"

namespace Velmora::Core {

// Fetches a JSON upgrade configuration {"upgradeType", "upgradeToVersion"} and classifies it.
// Any failure (transport, status, time limit, bad JSON) is a request without config. Main
// thread; the request runs on the thread pool.
class AppUpgrade {
public:
    enum class Type : int32_t { None = 0, Suggested = 1, Forced = 2, Emergency = 3 };

    struct Config {
        std::string upgradeType = "none";
        std::string upgradeToVersion;

        const std::string& UpgradeToVersion() const { return upgradeToVersion; }
        Type UpgradeType() const;
        std::string ToString() const;
    };

    struct RequestOperation {
        std::optional<Config> AppUpgradeConfig;
        bool Success() const { return AppUpgradeConfig.has_value(); }
    };

    static constexpr std::chrono::duration<double> DefaultTimeout{2.0};

    static Engine::Task<RequestOperation> RequestUpdateTypeForThisAppVersionAsync(
        std::string configFileUrl, std::optional<std::chrono::duration<double>> timeout = std::nullopt);
    static std::string_view GetPlatformSuffix();
    // The reply's reading: fields by name, missing ones keep their defaults, an empty text gives none.
    static std::optional<Config> ParseConfig(std::string_view text);
};

}  // namespace Velmora::Core
