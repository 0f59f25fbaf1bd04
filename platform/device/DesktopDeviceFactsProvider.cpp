#include "platform/device/DesktopDeviceFactsProvider.h"

#include <utility>

#include "engine/core/Application.h"
#include "engine/screen/Screen.h"
#include "platform/device/DeviceFacts.h"

namespace Engine::Platform {

DesktopDeviceFactsProvider::DesktopDeviceFactsProvider(std::string applicationIdentifier_)
    : applicationIdentifier(std::move(applicationIdentifier_)) {}

std::string DesktopDeviceFactsProvider::ApplicationVersion() const { return Application::Version(); }
std::string DesktopDeviceFactsProvider::ProcessorType() const { return DeviceFacts::ProcessorType(); }
std::string DesktopDeviceFactsProvider::DeviceModel() const { return DeviceFacts::DeviceModel(); }
std::int64_t DesktopDeviceFactsProvider::SystemMemoryMegabytes() const { return DeviceFacts::SystemMemoryMegabytes(); }
int DesktopDeviceFactsProvider::ProcessorCount() const { return DeviceFacts::ProcessorCount(); }
std::string DesktopDeviceFactsProvider::OperatingSystem() const { return DeviceFacts::OperatingSystem(); }
int DesktopDeviceFactsProvider::ScreenWidth() const { return Screen::Width(); }
int DesktopDeviceFactsProvider::ScreenHeight() const { return Screen::Height(); }
float DesktopDeviceFactsProvider::ScreenDpi() const { return Screen::Dpi(); }
std::string DesktopDeviceFactsProvider::SystemLanguage() const { return DeviceFacts::SystemLanguage(); }
int DesktopDeviceFactsProvider::UtcOffsetMinutes() const { return DeviceFacts::UtcOffsetMinutes(); }

void DesktopDeviceFactsProvider::RequestAdvertisingFacts(std::function<void(AdvertisingFacts)> answer) const {
    answer(AdvertisingFacts{});
}

}  // namespace Engine::Platform
