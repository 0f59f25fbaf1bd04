#pragma once

#include <memory>

#include <nlohmann/json.hpp>

#include "analytics/content/ServerContent.h"

namespace Velmora {

// Builds a server content from one element of a reply's "content" array (or of "SCP.data");
// anything it cannot turn into one is logged and gives none. Any thread.
class ServerContentFactory {
public:
    static std::shared_ptr<ServerContent> FromDictionary(const nlohmann::ordered_json& dictionary, QuennelLogger& logger);
};

}  // namespace Velmora
