#include "platform/device/DeviceFacts.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <thread>

#include <fmt/format.h>

#include "engine/crypto/Sha1.h"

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

std::string DeviceFacts::ProcessorType() {
    utsname system{};
    if (uname(&system) != 0) return "";
    return system.machine;
}

int DeviceFacts::ProcessorCount() {
    const unsigned count = std::thread::hardware_concurrency();
    return count == 0 ? 1 : static_cast<int>(count);
}

std::int64_t DeviceFacts::SystemMemoryMegabytes() {
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGE_SIZE);
    if (pages <= 0 || pageSize <= 0) return 0;
    return static_cast<std::int64_t>(pages) * pageSize / (1024 * 1024);
}

std::string DeviceFacts::SystemLanguage() {
    const char* locale = nullptr;
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && *value != '\0') {
            locale = value;
            break;
        }
    }
    if (locale == nullptr) return "";
    std::string language;
    for (const char* c = locale; *c != '\0' && std::isalpha(static_cast<unsigned char>(*c)); ++c) {
        language += static_cast<char>(std::tolower(static_cast<unsigned char>(*c)));
    }
    if (language == "c" || language == "posix") return "";
    return language;
}

int DeviceFacts::UtcOffsetMinutes() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    if (localtime_r(&now, &local) == nullptr) return 0;
    return static_cast<int>(local.tm_gmtoff / 60);
}

std::string DeviceFacts::DeviceUniqueIdentifier() {
    for (const char* path : {"/etc/machine-id", "/var/lib/dbus/machine-id"}) {
        std::ifstream file(path);
        std::string id;
        if (!file || !std::getline(file, id) || id.empty()) continue;
        std::string hex;
        for (std::uint8_t byte : Sha1::Hash(AsBytes(id))) hex += fmt::format("{:02x}", byte);
        return hex;
    }
    return "";
}

}  // namespace Engine::Platform
