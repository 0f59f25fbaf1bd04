#include "analytics/environments/QuennelSettings.h"

#include <exception>
#include <memory>
#include <mutex>

#include "engine/content/ContentLoader.h"
#include "foundation/logging/Debug.h"

namespace Velmora {

namespace {

QuennelSettings Load() {
    QuennelSettings settings;
    try {
        Engine::ContentLoader content;
        const Engine::ContentNode file = content.Load(QuennelSettings::SettingsFile);
        settings.ServiceDomain = file.Required<std::string>("serviceDomain");
        settings.CaFile = file.Required<std::string>("caFile");
        settings.RequestTimeoutSeconds = file.Required<double>("requestTimeoutSeconds");
        if (settings.RequestTimeoutSeconds <= 0) file.Field("requestTimeoutSeconds").Fail("must be above 0");
        settings.MetricsEndpoint = file.Required<std::string>("metricsEndpoint");
        settings.ApplicationIdentifier = file.Required<std::string>("applicationIdentifier");
        settings.ProductName = file.Required<std::string>("productName");
        settings.EngineWord = file.Required<std::string>("engineWord");
    } catch (const std::exception& failure) {
        Debug::LogError(std::string("[Quennel] Analytics settings unavailable, nothing will be sent: ") + failure.what());
        settings = QuennelSettings{};
    }
    return settings;
}

std::mutex& SettingsMutex() {
    static std::mutex mutex;
    return mutex;
}

std::unique_ptr<QuennelSettings>& Slot() {
    static std::unique_ptr<QuennelSettings> settings;
    return settings;
}

}  // namespace

QuennelSettings QuennelSettings::Current() {
    std::lock_guard lock(SettingsMutex());
    if (!Slot()) Slot() = std::make_unique<QuennelSettings>(Load());
    return *Slot();
}

void QuennelSettings::Override(QuennelSettings settings) {
    std::lock_guard lock(SettingsMutex());
    Slot() = std::make_unique<QuennelSettings>(std::move(settings));
}

}  // namespace Velmora
