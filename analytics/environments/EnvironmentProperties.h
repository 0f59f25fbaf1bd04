#pragma once

#include <string>

namespace Velmora {

// The analytics environment an event goes to: its name and its two keys. The keys are secrets
// of configuration: they go into request headers and the checksum, never into a log or a file.
struct EnvironmentProperties {
    std::string ApiKey;
    std::string HmacKey;
    std::string Name;
};

}  // namespace Velmora
