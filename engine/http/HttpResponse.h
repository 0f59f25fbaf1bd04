#pragma once

#include <string>
#include <utility>
#include <vector>

namespace Engine {

// What came back. Error is empty when an HTTP answer arrived (of any status); otherwise it says
// why none did (time-out, refused connection, failed certificate check, ...) and Status is 0.
struct HttpResponse {
    long Status = 0;
    std::vector<std::pair<std::string, std::string>> Headers;
    std::string Body;
    std::string Error;

    bool Answered() const { return Error.empty(); }
    bool IsSuccessStatus() const { return Answered() && Status >= 200 && Status < 300; }
};

}  // namespace Engine
