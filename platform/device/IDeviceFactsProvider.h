#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace Engine::Platform {

// What the platform answers to an advertising-identifier request.
struct AdvertisingFacts {
    bool Supported = false;
    std::string AdvertisingId;
    bool TrackingEnabled = false;
    std::string Failure;
};

// The device facts that analytics reports carry, behind one interface so that a test can fix
// every value. Any thread, except that the screen is read where the window layer keeps it.
class IDeviceFactsProvider {
public:
    virtual ~IDeviceFactsProvider() = default;

    virtual std::string ApplicationIdentifier() const = 0;
    virtual std::string ApplicationVersion() const = 0;
    virtual std::string ProcessorType() const = 0;
    virtual std::string DeviceModel() const = 0;
    virtual std::int64_t SystemMemoryMegabytes() const = 0;
    virtual int ProcessorCount() const = 0;
    virtual std::string OperatingSystem() const = 0;
    virtual int ScreenWidth() const = 0;
    virtual int ScreenHeight() const = 0;
    // 0 when the screen reports none.
    virtual float ScreenDpi() const = 0;
    // Two-letter language code as the platform names it; empty when unknown.
    virtual std::string SystemLanguage() const = 0;
    virtual int UtcOffsetMinutes() const = 0;
    // The answer may come later and on another thread.
    virtual void RequestAdvertisingFacts(std::function<void(AdvertisingFacts)> answer) const = 0;
};

}  // namespace Engine::Platform
