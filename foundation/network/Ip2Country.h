#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "engine/tasks/Task.h"
#include "foundation/tasks/OperationResult.h"

namespace Velmora::Core {

// Asks the country-by-IP service for the caller's country and region. Every failure (transport,
// HTTP status, time limit, a reply that is not {"country": {"code": "<text>", ...}}) is a failed
// result, never an error; nothing is cached. Main thread; the request runs on the thread pool.
class Ip2Country {
public:
    struct CountryData {
        std::string Code;
        // Absent when the reply's "region" is not a text; "" when the reply has none.
        std::optional<std::string> Region;
    };

    static constexpr std::string_view DefaultServiceUrl = "https://ip2country.velmora.games";

    // The service's root address, a setting (tests point it at a loopback server). Any thread.
    static std::string Ip2CountryServiceUrl();
    static void SetIp2CountryServiceUrl(std::string url);

    static Engine::Task<OperationResult<CountryData>> GetCountryAsync(std::chrono::duration<double> timeout);

    // The reply's reading, shared with the tests' table of replies.
    static OperationResult<CountryData> ParseReply(std::string_view body);
};

}  // namespace Velmora::Core
