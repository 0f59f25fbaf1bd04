#pragma once

#include <string>

namespace Engine::Platform {

// How the device reaches the internet, as a phone reports it.
enum class NetworkReachability { NotReachable = 0, ReachableViaCarrierDataNetwork = 1, ReachableViaLocalAreaNetwork = 2 };

// Facts about the device that forms and reports carry. On the desktop: the machine's product
// name (or "Linux PC"), the kernel's description, and a local network. Any thread.
class DeviceFacts {
public:
    static std::string DeviceModel();
    static std::string OperatingSystem();
    static NetworkReachability InternetReachability();
};

}  // namespace Engine::Platform
