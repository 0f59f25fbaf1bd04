#pragma once

#include <string>
#include <vector>

namespace Velmora {

// Where and how the analytics library reaches its services, from "analytics/quennel.json" of
// the content folder. Read on first use (any thread); a test replaces it with Override before
// analytics is first used.
struct QuennelSettings {
    static constexpr const char* SettingsFile = "analytics/quennel.json";

    std::string ServiceDomain;
    std::string CaFile;
    // Host-to-address overrides of the transport ("host:port:address"); tests only.
    std::vector<std::string> Resolve;
    double RequestTimeoutSeconds = 10.0;
    // Empty: no client metrics are sent.
    std::string MetricsEndpoint;
    std::string ApplicationIdentifier;
    std::string ProductName;
    std::string EngineWord;

    static QuennelSettings Current();
    static void Override(QuennelSettings settings);
};

}  // namespace Velmora
