#pragma once

#include <string>
#include <vector>

namespace Engine {

// Transport settings shared by a client's requests. Certificate checks are always on; tests
// point CaFile at their own authority and map host names to loopback with Resolve entries
// ("host:port:address", as curl takes them).
struct HttpClientOptions {
    std::string CaFile;
    std::vector<std::string> Resolve;
};

}  // namespace Engine
