#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "engine/tasks/Task.h"

namespace Velmora::Core {

// Asks an NTP server pool for the current UTC time over SNTP (RFC 4330, IPv4 UDP). The host and
// port are settings (tests answer on loopback). The name lookup and each address tried are
// bounded by the time limit; the addresses of the last good lookup are kept for a failing one.
// No answer is an empty value, never an error. The query runs on the thread pool; the task
// completes on the main thread.
class NTPTime {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    static constexpr const char* DefaultHost = "pool.ntp.org";
    static constexpr uint16_t DefaultPort = 123;

    // Any thread.
    static void SetServer(std::string host, uint16_t port);

    static Engine::Task<std::optional<TimePoint>> GetDateTime(std::chrono::duration<double> timeout);

    // The transmit time of a server reply (bytes 40 to 47), or none for a reply under 48 bytes.
    static std::optional<TimePoint> ReadTransmitTime(std::span<const uint8_t> reply);

private:
    static std::optional<TimePoint> Query(std::chrono::duration<double> timeout);
};

}  // namespace Velmora::Core
