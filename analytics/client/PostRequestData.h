#pragma once

#include <string>
#include <utility>
#include <vector>

namespace Velmora {

// One package's request: the body is UTF-8 text, the headers keep their order.
struct PostRequestData {
    std::string URL;
    std::vector<std::pair<std::string, std::string>> Headers;
    std::string Body;
};

}  // namespace Velmora
