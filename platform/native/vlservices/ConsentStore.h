#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/native/VlServices.h"

namespace Engine::Platform::Native {

// The desktop consent service's state, kept in "vlservices-consent.json" in the data folder:
// the consent records, the policies and the account deletion deadline (Unix seconds, UTC).
// A missing or unreadable file reads as a new player's state. Any thread; one lock.
class ConsentStore {
public:
    static constexpr const char* FileName = "vlservices-consent.json";

    struct State {
        std::vector<VlMarshaledConsentData> consents;
        std::vector<std::string> policies;
        std::optional<int64_t> forgetDeadline;
    };

    // Both throw std::runtime_error when the library has no data folder or the file cannot be
    // written.
    static State Load();
    static void Save(const State& state);
};

}  // namespace Engine::Platform::Native
