#pragma once

#include <memory>
#include <string>

#include "analytics/client/ICustomGlobalParameters.h"

namespace Velmora {

// What every event carries about its user and session, serialised when the event is made.
struct GlobalParameters {
    std::shared_ptr<const ICustomGlobalParameters> CustomGlobalParameters;
    std::string UserId;
    std::string SessionId;

    // The custom members (none when unset), then "user_id" and "session_id".
    std::string Serialize() const;
};

}  // namespace Velmora
