#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/device/IDeviceFactsProvider.h"

namespace Velmora {
class QuennelLogger;
}

namespace Velmora::QuennelEvents {

// The device facts that analytics records fill in when the caller left them unset. They come
// from one device-facts provider: the desktop's unless a test installs a fixed one.
class QuennelDefaults {
public:
    static constexpr std::string_view LibraryVersion = "6.5.1.0";
    static constexpr std::string_view InvalidAdvertisingId = "00000000-0000-0000-0000-000000000000";

    static std::string BundleId();
    static std::string ClientGameVersion();
    static std::string ClientModuleVersion();
    static std::string DeviceArchitecture();
    static double DeviceDisplayHeight();
    static double DeviceDisplayWidth();
    static std::string DeviceLanguage();
    static std::string DeviceName();
    static std::int32_t DeviceNrCores();
    static std::int64_t DeviceRam();
    static std::string OsVersion();
    static std::string VendorId();
    static std::string Platform();
    static std::string Timezone();
    static std::string DeviceType();
    // The answers may come later and on another thread; an empty id means none was obtained.
    static void DeviceId(QuennelLogger& logger, std::function<void(std::string)> callback);
    static void AdvertisingTrackingEnabled(QuennelLogger& logger, std::function<void(bool)> callback);

    // The two-letter code reported for a platform language code.
    static std::string LanguageCode(std::string_view platformLanguage);
    static std::string TimezoneText(int utcOffsetMinutes);
    static std::string DeviceTypeFor(std::string_view platform, int width, int height, float dpi);

    static void SetProvider(std::shared_ptr<const Engine::Platform::IDeviceFactsProvider> provider);
    static std::shared_ptr<const Engine::Platform::IDeviceFactsProvider> Provider();
};

}  // namespace Velmora::QuennelEvents
