#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "foundation/network/AppUpgrade.h"
#include "foundation/network/Ip2Country.h"
#include "foundation/network/NTPTime.h"
#include "foundation/network/SharedHttp.h"
#include "tests/foundation/FoundationTestSupport.h"
#include "tests/support/LoopbackHttpsServer.h"

namespace {

using namespace std::chrono_literals;
using Velmora::Core::AppUpgrade;
using Velmora::Core::Ip2Country;
using Velmora::Core::NTPTime;
using Velmora::Core::SharedHttp;
using Velmora::Core::Testing::FoundationPlayer;
using Stonewake::Testing::LoopbackHttpsServer;

// The country service and the upgrade file on a loopback HTTPS server that answers what the
// test sets; the shared client trusts its authority.
class NetworkServicesTest : public ::testing::Test {
protected:
    NetworkServicesTest() {
        server.ServeScripted("/");
        server.ServeScripted("/upgrade.json");
        server.Start();
        SharedHttp::Client().SetOptions(server.ClientOptions());
        Ip2Country::SetIp2CountryServiceUrl(server.Url("/"));
    }
    ~NetworkServicesTest() override {
        SharedHttp::Client().SetOptions({});
        Ip2Country::SetIp2CountryServiceUrl(std::string(Ip2Country::DefaultServiceUrl));
    }

    // Frames that do not move the manual clock, so only the tests that mean to reach a limit do.
    template <class T>
    T Await(Engine::Task<T> task) {
        const auto deadline = std::chrono::steady_clock::now() + 20s;
        while (!task.IsCompleted() && std::chrono::steady_clock::now() < deadline) {
            player.StepFrames(1, 0.0);
            std::this_thread::sleep_for(1ms);
        }
        return task.Result();
    }

    FoundationPlayer player;
    LoopbackHttpsServer server;
};

TEST_F(NetworkServicesTest, CountryRepliesAreReadOrRefused) {
    struct Case {
        const char* body;
        int status;
        bool success;
        const char* code;
        std::optional<std::string> region;
    };
    const Case cases[] = {
        {R"({"country": {"code": "PT"}})", 200, true, "PT", ""},
        {R"({"country": {"code": "US", "region": "CA"}})", 200, true, "US", "CA"},
        {R"({"country": {"code": "US", "region": 5}})", 200, true, "US", std::nullopt},
        {R"({"country": {"code": 620}})", 200, false, "", ""},
        {R"({"country": {"region": "CA"}})", 200, false, "", ""},
        {R"({"country": "PT"})", 200, false, "", ""},
        {R"({"code": "PT"})", 200, false, "", ""},
        {R"([1, 2])", 200, false, "", ""},
        {"not json", 200, false, "", ""},
        {"", 200, false, "", ""},
        {R"({"country": {"code": "PT"}})", 500, false, "", ""},
    };
    for (const Case& reply : cases) {
        SCOPED_TRACE(std::string(reply.body) + " / " + std::to_string(reply.status));
        server.SetReply(reply.body, reply.status);
        const auto result = Await(Ip2Country::GetCountryAsync(5s));
        EXPECT_EQ(result.Success, reply.success);
        EXPECT_EQ(result.Result.Code, reply.code);
        if (reply.success) {
            EXPECT_EQ(result.Result.Region, reply.region);
        }
    }
}

TEST_F(NetworkServicesTest, ACountryReplyLaterThanTheLimitFails) {
    server.SetReply(R"({"country": {"code": "PT"}})", 200, 800);
    auto lookup = Ip2Country::GetCountryAsync(0.2s);
    // The limit counts frames of the manual clock; the transport's own limit is the same 0.2 s.
    player.StepFrames(30, 0.01);
    EXPECT_FALSE(Await(std::move(lookup)).Success);
}

TEST_F(NetworkServicesTest, UpgradeConfigurationIsClassified) {
    server.SetReply(R"({"upgradeType": "Forced", "upgradeToVersion": "2.1"})");
    auto forced = Await(AppUpgrade::RequestUpdateTypeForThisAppVersionAsync(server.Url("/upgrade.json")));
    ASSERT_TRUE(forced.Success());
    EXPECT_EQ(forced.AppUpgradeConfig->UpgradeType(), AppUpgrade::Type::Forced);
    EXPECT_EQ(forced.AppUpgradeConfig->ToString(), "upgrade type : Forced - upgrade to version: 2.1");

    server.SetReply(R"({"upgradeToVersion": "2.2"})");
    auto defaulted = Await(AppUpgrade::RequestUpdateTypeForThisAppVersionAsync(server.Url("/upgrade.json")));
    ASSERT_TRUE(defaulted.Success());
    EXPECT_EQ(defaulted.AppUpgradeConfig->UpgradeType(), AppUpgrade::Type::None);

    server.SetReply("{broken");
    EXPECT_FALSE(Await(AppUpgrade::RequestUpdateTypeForThisAppVersionAsync(server.Url("/upgrade.json"))).Success());

    server.SetReply(R"({"upgradeType": "suggested"})", 200, 2500);
    auto late = AppUpgrade::RequestUpdateTypeForThisAppVersionAsync(server.Url("/upgrade.json"));
    player.StepFrames(25, 0.1);
    EXPECT_FALSE(Await(std::move(late)).Success()) << "the default limit is 2 s";
}

TEST(AppUpgradeTest, UpgradeTypeIgnoresCase) {
    const std::pair<const char*, AppUpgrade::Type> cases[] = {
        {"FORCED", AppUpgrade::Type::Forced}, {"Emergency", AppUpgrade::Type::Emergency},
        {"suggested", AppUpgrade::Type::Suggested}, {"", AppUpgrade::Type::None}, {"later", AppUpgrade::Type::None},
    };
    for (const auto& [text, type] : cases) {
        AppUpgrade::Config config;
        config.upgradeType = text;
        EXPECT_EQ(config.UpgradeType(), type) << text;
    }
}

// An SNTP server on a loopback UDP port that answers every request with a fixed transmit time.
class LoopbackSntpServer {
public:
    LoopbackSntpServer(uint32_t seconds, uint32_t fraction) {
        fd = socket(AF_INET, SOCK_DGRAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
        socklen_t length = sizeof address;
        getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
        port = ntohs(address.sin_port);
        thread = std::thread([this, seconds, fraction] {
            std::array<uint8_t, 48> packet{};
            sockaddr_in client{};
            socklen_t clientLength = sizeof client;
            const ssize_t got = recvfrom(fd, packet.data(), packet.size(), 0, reinterpret_cast<sockaddr*>(&client), &clientLength);
            if (got <= 0 || stopping) return;
            requestByte = packet[0];
            for (int i = 0; i < 4; ++i) {
                packet[40 + i] = static_cast<uint8_t>(seconds >> (24 - 8 * i));
                packet[44 + i] = static_cast<uint8_t>(fraction >> (24 - 8 * i));
            }
            sendto(fd, packet.data(), packet.size(), 0, reinterpret_cast<sockaddr*>(&client), clientLength);
        });
    }
    ~LoopbackSntpServer() {
        stopping = true;
        shutdown(fd, SHUT_RDWR);
        close(fd);
        thread.join();
    }
    uint16_t port = 0;
    std::atomic<int> requestByte{-1};

private:
    int fd = -1;
    std::atomic<bool> stopping{false};
    std::thread thread;
};

TEST(NTPTimeTest, TheTransmitTimeOfALoopbackServerIsTheAnswer) {
    FoundationPlayer player;
    // Seconds from 1900 to 2024-01-01 and half a second.
    LoopbackSntpServer server(3913056000u, 0x80000000u);
    NTPTime::SetServer("127.0.0.1", server.port);
    auto query = NTPTime::GetDateTime(2s);
    ASSERT_TRUE(player.StepUntil([&] { return query.IsCompleted(); }));
    const auto answer = query.Result();
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(std::chrono::duration_cast<std::chrono::milliseconds>(answer->time_since_epoch()).count(), 1704067200500LL);
    EXPECT_EQ(server.requestByte, 0x1B);

    // The server answers once: the next query gets no reply within its limit.
    auto unanswered = NTPTime::GetDateTime(0.2s);
    ASSERT_TRUE(player.StepUntil([&] { return unanswered.IsCompleted(); }));
    EXPECT_FALSE(unanswered.Result().has_value());
    NTPTime::SetServer(NTPTime::DefaultHost, NTPTime::DefaultPort);
}

TEST(NTPTimeTest, AShortReplyHasNoTime) {
    const std::vector<uint8_t> reply(47, 0);
    EXPECT_FALSE(NTPTime::ReadTransmitTime(reply).has_value());
}

}  // namespace
