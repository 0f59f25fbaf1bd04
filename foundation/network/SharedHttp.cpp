#include "foundation/network/SharedHttp.h"

namespace Velmora::Core {

Engine::HttpClient& SharedHttp::Client() {
    static Engine::HttpClient client;
    return client;
}

}  // namespace Velmora::Core
