/*
 * Answers questions about the device by asking one shared provider and converting its raw facts
 * into the texts and numbers that records carry. The provider is created on first use unless one
 * was set before. Most values are returned at once, but the advertising facts arrive through a
 * callback. The conversions for language, time zone and device type take their input as arguments,
 * so they can be used without a provider.
 */
#include "analytics/defaults/QuennelDefaults.h"

#include <cmath>
#include <cstdlib>
#include <mutex>
#include <utility>

#include <fmt/format.h>

#include "analytics/environments/QuennelSettings.h"
#include "analytics/logging/QuennelLogger.h"
#include "engine/core/Application.h"
#include "platform/device/DesktopDeviceFactsProvider.h"

namespace Velmora::QuennelEvents {

namespace {

// Guards the provider pointer, not the calls made on the object; callers work on their own
// shared_ptr after the lock is released.
std::mutex providerMutex;
std::shared_ptr<const Engine::Platform::IDeviceFactsProvider> provider;

// Calls use after a failed or unsupported answer as well, once it is logged, so each caller
// decides its own fallback. The logger is held by pointer and must outlive the answer.
void RequestAdvertising(QuennelLogger& logger, std::function<void(Engine::Platform::AdvertisingFacts)> use) {
    QuennelLogger* log = &logger;
    QuennelDefaults::Provider()->RequestAdvertisingFacts([log, use = std::move(use)](Engine::Platform::AdvertisingFacts facts) {
        if (!facts.Supported) log->Warning("Unsupported call to Application.RequestAdvertisingIdentifierAsync");
        else if (!facts.Failure.empty()) log->Warning("Exception caught when trying to obtain Google Advertising Id:" + facts.Failure);
        use(std::move(facts));
    });
}

}  // namespace

// Callers that already hold the previous provider keep it alive until they finish. Setting null
// makes the next Provider call create the desktop one again.
void QuennelDefaults::SetProvider(std::shared_ptr<const Engine::Platform::IDeviceFactsProvider> given) {
    std::lock_guard lock(providerMutex);
    provider = std::move(given);
}

std::shared_ptr<const Engine::Platform::IDeviceFactsProvider> QuennelDefaults::Provider() {
    std::lock_guard lock(providerMutex);
    // The application identifier is read from the settings once, at creation; later changes to the
    // settings do not reach this provider. The mutex is held meanwhile and is not recursive, so
    // the constructor must not call back into Provider.
    if (!provider) provider = std::make_shared<Engine::Platform::DesktopDeviceFactsProvider>(QuennelSettings::Current().ApplicationIdentifier);
    return provider;
}

std::string QuennelDefaults::BundleId() { return Provider()->ApplicationIdentifier(); }
std::string QuennelDefaults::ClientGameVersion() { return Provider()->ApplicationVersion(); }
std::string QuennelDefaults::ClientModuleVersion() {
    return std::string(LibraryVersion) + "-" + QuennelSettings::Current().EngineWord;
}
std::string QuennelDefaults::DeviceArchitecture() { return Provider()->ProcessorType(); }
double QuennelDefaults::DeviceDisplayHeight() { return Provider()->ScreenHeight(); }
double QuennelDefaults::DeviceDisplayWidth() { return Provider()->ScreenWidth(); }
std::string QuennelDefaults::DeviceLanguage() { return LanguageCode(Provider()->SystemLanguage()); }
std::string QuennelDefaults::DeviceName() { return Provider()->DeviceModel(); }
std::int32_t QuennelDefaults::DeviceNrCores() { return Provider()->ProcessorCount(); }
std::int64_t QuennelDefaults::DeviceRam() { return Provider()->SystemMemoryMegabytes(); }
std::string QuennelDefaults::OsVersion() { return Provider()->OperatingSystem(); }
// Only iOS has a vendor identifier of its own; everywhere else it is the application's.
std::string QuennelDefaults::VendorId() { return Provider()->ApplicationIdentifier(); }

std::string QuennelDefaults::Platform() {
    switch (Engine::Application::Platform()) {
        case Engine::RuntimePlatform::Android: return "android";
        case Engine::RuntimePlatform::LinuxPlayer: return "linux";
    }
    return "?";
}

std::string QuennelDefaults::Timezone() { return TimezoneText(Provider()->UtcOffsetMinutes()); }

std::string QuennelDefaults::DeviceType() {
    // Fetched once so that width, height and density come from the same provider even if another
    // one is set meanwhile.
    const auto facts = Provider();
    return DeviceTypeFor(Platform(), facts->ScreenWidth(), facts->ScreenHeight(), facts->ScreenDpi());
}

void QuennelDefaults::DeviceId(QuennelLogger& logger, std::function<void(std::string)> callback) {
    RequestAdvertising(logger, [callback = std::move(callback)](Engine::Platform::AdvertisingFacts facts) {
        // Any failure text discards the identifier and passes an empty string on.
        callback(facts.Failure.empty() ? std::move(facts.AdvertisingId) : std::string());
    });
}

void QuennelDefaults::AdvertisingTrackingEnabled(QuennelLogger& logger, std::function<void(bool)> callback) {
    RequestAdvertising(logger, [callback = std::move(callback)](Engine::Platform::AdvertisingFacts facts) {
        // Reports true only if the platform supports the request, nothing failed and tracking is
        // enabled; each other case counts as disabled.
        callback(facts.Supported && facts.Failure.empty() && facts.TrackingEnabled);
    });
}

std::string QuennelDefaults::LanguageCode(std::string_view language) {
    if (language == "hi") return "--";
    if (language == "nb" || language == "nn") return "no";
    if (language == "sh") return "sr";
    if (language.size() != 2) return "??";
    return std::string(language);
}

std::string QuennelDefaults::TimezoneText(int utcOffsetMinutes) {
    const char sign = utcOffsetMinutes < 0 ? '-' : '+';
    // The sign is taken off first, since dividing a negative number would put a minus into both
    // parts: -210 gives 3 and 30, hence "GMT-03:30".
    const int magnitude = std::abs(utcOffsetMinutes);
    return fmt::format("GMT{}{:02}:{:02}", sign, magnitude / 60, magnitude % 60);
}

std::string QuennelDefaults::DeviceTypeFor(std::string_view platform, int width, int height, float dpi) {
    if (platform != "android") return fmt::format("Unknown (platform=\"{}\")", platform);
    // Without a usable density no size in inches can be computed, and the division below would be
    // by zero.
    if (dpi <= 0) return "Tablet";
    const double inchesWide = width / static_cast<double>(dpi);
    const double inchesHigh = height / static_cast<double>(dpi);
    // Compares the screen diagonal in inches: 1080 by 1920 at 400 dpi is 2.7 by 4.8, about 5.5, so
    // "Phone"; 1600 by 2560 at 320 dpi is 5 by 8, about 9.4, so "Tablet". Exactly 7 counts as a
    // tablet.
    return std::sqrt(inchesWide * inchesWide + inchesHigh * inchesHigh) < 7.0 ? "Phone" : "Tablet";
}

}  // namespace Velmora::QuennelEvents
