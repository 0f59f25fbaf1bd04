#include "foundation/network/NTPTime.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "engine/tasks/RunOnThreadPool.h"

namespace Velmora::Core {

namespace {

// Seconds from 1900-01-01 (the NTP era) to 1970-01-01.
constexpr int64_t NtpToUnixSeconds = 2208988800LL;
constexpr std::size_t PacketSize = 48;

struct ServerSetting {
    std::mutex mutex;
    std::string host = NTPTime::DefaultHost;
    uint16_t port = NTPTime::DefaultPort;
    // Replaced as a whole; locked because queries on several pool threads read and write it.
    std::vector<in_addr> cachedAddresses;
};

ServerSetting& setting() {
    static ServerSetting server;
    return server;
}

uint32_t ReadBigEndian32(std::span<const uint8_t> bytes, std::size_t at) {
    return (uint32_t{bytes[at]} << 24) | (uint32_t{bytes[at + 1]} << 16) | (uint32_t{bytes[at + 2]} << 8) | uint32_t{bytes[at + 3]};
}

std::vector<in_addr> Resolve(const std::string& host) {
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_DGRAM;
    addrinfo* found = nullptr;
    std::vector<in_addr> addresses;
    if (getaddrinfo(host.c_str(), nullptr, &hints, &found) != 0) return addresses;
    for (const addrinfo* entry = found; entry != nullptr; entry = entry->ai_next) {
        if (entry->ai_family == AF_INET) addresses.push_back(reinterpret_cast<const sockaddr_in*>(entry->ai_addr)->sin_addr);
    }
    freeaddrinfo(found);
    return addresses;
}

// The lookup cannot be interrupted, so it runs on a thread of its own that may outlive the wait.
std::optional<std::vector<in_addr>> ResolveWithin(const std::string& host, std::chrono::duration<double> timeout) {
    auto promise = std::make_shared<std::promise<std::vector<in_addr>>>();
    std::future<std::vector<in_addr>> answer = promise->get_future();
    std::thread([promise, host] { promise->set_value(Resolve(host)); }).detach();
    if (answer.wait_for(timeout) != std::future_status::ready) return std::nullopt;
    std::vector<in_addr> addresses = answer.get();
    if (addresses.empty()) return std::nullopt;
    return addresses;
}

std::optional<NTPTime::TimePoint> AskAddress(in_addr address, uint16_t port, std::chrono::duration<double> timeout) {
    const int socketFd = socket(AF_INET, SOCK_DGRAM, 0);
    if (socketFd < 0) return std::nullopt;
    struct Closer {
        int fd;
        ~Closer() { close(fd); }
    } closer{socketFd};
    sockaddr_in target{};
    target.sin_family = AF_INET;
    target.sin_port = htons(port);
    target.sin_addr = address;
    if (connect(socketFd, reinterpret_cast<const sockaddr*>(&target), sizeof target) != 0) return std::nullopt;
    std::array<uint8_t, PacketSize> request{};
    request[0] = 0x1B;  // leap indicator 0, version 3, mode 3 (client)
    if (send(socketFd, request.data(), request.size(), 0) != static_cast<ssize_t>(request.size())) return std::nullopt;
    pollfd waiting{socketFd, POLLIN, 0};
    const int milliseconds = static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(timeout).count());
    if (poll(&waiting, 1, milliseconds) != 1) return std::nullopt;
    std::array<uint8_t, 512> reply{};
    const ssize_t received = recv(socketFd, reply.data(), reply.size(), 0);
    if (received <= 0) return std::nullopt;
    return NTPTime::ReadTransmitTime(std::span<const uint8_t>(reply.data(), static_cast<std::size_t>(received)));
}

}  // namespace

void NTPTime::SetServer(std::string host, uint16_t port) {
    std::lock_guard lock(setting().mutex);
    setting().host = std::move(host);
    setting().port = port;
}

Engine::Task<std::optional<NTPTime::TimePoint>> NTPTime::GetDateTime(std::chrono::duration<double> timeout) {
    return Engine::RunOnThreadPool([timeout] { return Query(timeout); });
}

std::optional<NTPTime::TimePoint> NTPTime::Query(std::chrono::duration<double> timeout) {
    std::string host;
    uint16_t port = DefaultPort;
    {
        std::lock_guard lock(setting().mutex);
        host = setting().host;
        port = setting().port;
    }
    std::vector<in_addr> addresses;
    if (std::optional<std::vector<in_addr>> found = ResolveWithin(host, timeout)) {
        std::lock_guard lock(setting().mutex);
        setting().cachedAddresses = *found;
        addresses = std::move(*found);
    } else {
        std::lock_guard lock(setting().mutex);
        addresses = setting().cachedAddresses;
    }
    for (const in_addr& address : addresses) {
        if (std::optional<TimePoint> now = AskAddress(address, port, timeout)) return now;
    }
    return std::nullopt;
}

std::optional<NTPTime::TimePoint> NTPTime::ReadTransmitTime(std::span<const uint8_t> reply) {
    if (reply.size() < PacketSize) return std::nullopt;
    const uint64_t seconds = ReadBigEndian32(reply, 40);
    const uint64_t fraction = ReadBigEndian32(reply, 44);
    const uint64_t milliseconds = seconds * 1000 + (fraction * 1000) / 0x100000000ULL;
    const auto sinceUnixEpoch = std::chrono::milliseconds(static_cast<int64_t>(milliseconds)) - std::chrono::seconds(NtpToUnixSeconds);
    return TimePoint(std::chrono::duration_cast<TimePoint::duration>(sinceUnixEpoch));
}

}  // namespace Velmora::Core
