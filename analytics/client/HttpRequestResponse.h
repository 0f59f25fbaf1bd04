#pragma once

#include <optional>
#include <string>

#include "engine/http/HttpResponse.h"

namespace Velmora {

// The request-info event of one analytics request. The url names the service without its host
// (whose first label is the API key), so no key leaves the client this way.
struct HttpRequestResponse {
    std::string url;
    std::string method;
    std::optional<Engine::HttpResponse> responseMessage;
    std::string exception;
};

}  // namespace Velmora
