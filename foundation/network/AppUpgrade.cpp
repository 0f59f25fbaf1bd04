#include "foundation/network/AppUpgrade.h"

#include <algorithm>
#include <cctype>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "foundation/network/SharedHttp.h"
#include "foundation/tasks/TaskExtensions.h"

namespace Velmora::Core {

namespace {

std::string_view TypeName(AppUpgrade::Type type) {
    switch (type) {
        case AppUpgrade::Type::Suggested: return "Suggested";
        case AppUpgrade::Type::Forced: return "Forced";
        case AppUpgrade::Type::Emergency: return "Emergency";
        case AppUpgrade::Type::None: break;
    }
    return "None";
}

}  // namespace

AppUpgrade::Type AppUpgrade::Config::UpgradeType() const {
    std::string lower = upgradeType;
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (lower == "suggested") return Type::Suggested;
    if (lower == "forced") return Type::Forced;
    if (lower == "emergency") return Type::Emergency;
    return Type::None;
}

std::string AppUpgrade::Config::ToString() const {
    return fmt::format("upgrade type : {0} - upgrade to version: {1}", TypeName(UpgradeType()), upgradeToVersion);
}

Engine::Task<AppUpgrade::RequestOperation> AppUpgrade::RequestUpdateTypeForThisAppVersionAsync(
    std::string configFileUrl, std::optional<std::chrono::duration<double>> timeout) {
    const std::chrono::duration<double> limit = timeout.value_or(DefaultTimeout);
    try {
        Engine::HttpRequest request = Engine::HttpRequest::Get(std::move(configFileUrl));
        request.TimeoutSeconds = limit.count();
        const Engine::HttpResponse response = co_await TaskExtensions::TimeoutAfter(SharedHttp::Client().Send(std::move(request)), limit);
        if (!response.IsSuccessStatus()) co_return RequestOperation{};
        co_return RequestOperation{ParseConfig(response.Body)};
    } catch (...) {
        co_return RequestOperation{};
    }
}

// "iOS" belongs to an iPhone build, which this program does not have.
std::string_view AppUpgrade::GetPlatformSuffix() { return "Android"; }

std::optional<AppUpgrade::Config> AppUpgrade::ParseConfig(std::string_view text) {
    if (text.empty()) return std::nullopt;
    const nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
    if (!document.is_object()) return std::nullopt;
    Config config;
    for (auto [field, target] : {std::pair{"upgradeType", &config.upgradeType}, std::pair{"upgradeToVersion", &config.upgradeToVersion}}) {
        const auto found = document.find(field);
        if (found == document.end()) continue;
        if (!found->is_string()) return std::nullopt;
        *target = found->get<std::string>();
    }
    return config;
}

}  // namespace Velmora::Core
