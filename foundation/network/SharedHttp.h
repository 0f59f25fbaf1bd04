#pragma once

#include "engine/http/HttpClient.h"

namespace Velmora::Core {

// The one HTTP client of the process, shared by the network services; made on first use.
class SharedHttp {
public:
    static Engine::HttpClient& Client();
};

}  // namespace Velmora::Core
