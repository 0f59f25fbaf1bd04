#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace Stonewake {

// Builds and queues the game's analytics events. Main thread.
class QuennelEventFactory {
public:
    static void ReportClientInitEvent();
    static void ReportSessionEvent(std::int64_t sessionLength);
    static void ReportUaTrackerEvent(const std::optional<std::string>& adGroup, const std::optional<std::string>& adId,
                                     const std::optional<std::string>& campaign, const std::optional<std::string>& network);
    static void ReportLevelFunnelEvent(const std::string& level, const std::string& outcome, std::int64_t sessionTime);
    static void ReportFunnelEvent(const std::string& property, const std::string& content, const std::string& outcome, std::int64_t sessionTime);
};

}  // namespace Stonewake
