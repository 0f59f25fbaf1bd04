#pragma once

#include <nlohmann/json.hpp>

namespace Velmora {

// Parameters that a game adds to every analytics event, before "user_id" and "session_id".
class ICustomGlobalParameters {
public:
    virtual ~ICustomGlobalParameters() = default;
    // An object whose members keep their order.
    virtual nlohmann::ordered_json ToDictionary() const = 0;
};

}  // namespace Velmora
