#pragma once

#include <string>

namespace Velmora::Privacy {

// The device's unique identifier on the desktop: a random GUID made on the first start and kept
// in the data folder ("device_id"), so it is stable and never empty. When the file cannot be
// written the identifier still serves this run (and the failure is logged). Main thread.
class DeviceIdentifier {
public:
    static constexpr const char* FileName = "device_id";

    static std::string Get();
};

}  // namespace Velmora::Privacy
