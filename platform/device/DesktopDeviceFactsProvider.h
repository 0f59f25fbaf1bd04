#pragma once

#include "platform/device/IDeviceFactsProvider.h"

namespace Engine::Platform {

// The desktop's facts: the machine's, the window layer's screen, and the application's identity
// as its settings give it. A desktop has no advertising identifier, so the request is answered
// at once as unsupported.
class DesktopDeviceFactsProvider final : public IDeviceFactsProvider {
public:
    explicit DesktopDeviceFactsProvider(std::string applicationIdentifier);

    std::string ApplicationIdentifier() const override { return applicationIdentifier; }
    std::string ApplicationVersion() const override;
    std::string ProcessorType() const override;
    std::string DeviceModel() const override;
    std::int64_t SystemMemoryMegabytes() const override;
    int ProcessorCount() const override;
    std::string OperatingSystem() const override;
    int ScreenWidth() const override;
    int ScreenHeight() const override;
    float ScreenDpi() const override;
    std::string SystemLanguage() const override;
    int UtcOffsetMinutes() const override;
    void RequestAdvertisingFacts(std::function<void(AdvertisingFacts)> answer) const override;

private:
    std::string applicationIdentifier;
};

}  // namespace Engine::Platform
