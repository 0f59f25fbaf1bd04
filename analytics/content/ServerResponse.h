#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "analytics/content/ServerContent.h"

namespace Velmora {

// A processed analytics reply, published on the main thread as "quennel_server_response".
struct ServerResponse {
    static constexpr std::string_view EventDispatcherEventName = "quennel_server_response";

    std::string userId;
    std::vector<std::shared_ptr<ServerContent>> contents;
    std::set<std::string> originClientEvents;
};

}  // namespace Velmora
