#pragma once

#include <atomic>
#include <string>
#include <string_view>

#include "foundation/events/ConcurrentEvent.h"

namespace Velmora {

// The analytics library's own logger: every analytics line goes through it, so one place decides
// whether any of them reach the engine log. Any thread; the switches are plain flags.
class QuennelLogger {
public:
    QuennelLogger();

    void Error(std::string_view message);
    void Warning(std::string_view message);
    void Info(std::string_view message, bool verbose = false);
    // Whether Info would write anything, so callers can skip building a message.
    bool WritesInfo(bool verbose = false) const { return (!verbose || ShowVerboseLogs.load()) && LogInfo.load(); }

    Core::ConcurrentEvent<std::string> OnLogErrorReceived;
    Core::ConcurrentEvent<std::string> OnLogWarningReceived;
    Core::ConcurrentEvent<std::string> OnLogInfoReceived;

    std::atomic<bool> LogErrors{true};
    std::atomic<bool> LogWarnings{true};
    std::atomic<bool> LogInfo{true};
    std::atomic<bool> ShowVerboseLogs{false};
    // Shared by every logger of the process, as the library keeps it.
    static inline std::atomic<bool> UseEngineLog{true};

    static constexpr std::string_view Tag = "Quennel";
};

}  // namespace Velmora
