#pragma once

#include <cstdint>
#include <string>

namespace Engine::Platform {

// How the device reaches the internet, as a phone reports it.
enum class NetworkReachability { NotReachable = 0, ReachableViaCarrierDataNetwork = 1, ReachableViaLocalAreaNetwork = 2 };

// Facts about the device that forms and reports carry. On the desktop: the machine's product
// name (or "Linux PC"), the kernel's description, a local network, and the processor, memory,
// locale and time zone of the machine. Any thread.
class DeviceFacts {
public:
    static std::string DeviceModel();
    static std::string OperatingSystem();
    static NetworkReachability InternetReachability();
    // The processor's architecture as the kernel names it ("x86_64").
    static std::string ProcessorType();
    static int ProcessorCount();
    static std::int64_t SystemMemoryMegabytes();
    // The language part of the locale environment (LC_ALL, LC_MESSAGES, LANG), lower case:
    // "de" for "de_DE.UTF-8"; empty for the C and POSIX locales or none set.
    static std::string SystemLanguage();
    // The local time zone's offset from UTC at this instant, in minutes east.
    static int UtcOffsetMinutes();
    // A stable identifier of this machine that does not reveal the machine id it comes from
    // (SHA-1 of it, in hex); empty when the system keeps none.
    static std::string DeviceUniqueIdentifier();
};

}  // namespace Engine::Platform
