#include "platform/device/DeviceFacts.h"

#include <sys/utsname.h>

#include <fstream>

namespace Engine::Platform {

std::string DeviceFacts::DeviceModel() {
    std::ifstream product("/sys/devices/virtual/dmi/id/product_name");
    std::string name;
    if (product && std::getline(product, name) && !name.empty()) return name;
    return "Linux PC";
}

std::string DeviceFacts::OperatingSystem() {
    utsname system{};
    if (uname(&system) != 0) return "Linux";
    return std::string(system.sysname) + " " + system.release + " " + system.machine;
}

// A desktop that runs the game is taken to be on a local network; it never uses a carrier's.
NetworkReachability DeviceFacts::InternetReachability() { return NetworkReachability::ReachableViaLocalAreaNetwork; }

}  // namespace Engine::Platform
