#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "analytics/client/Quennel.h"
#include "analytics/client/QuennelPackageBody.h"
#include "analytics/defaults/QuennelDefaults.h"
#include "analytics/environments/EnvironmentsDefinition.h"
#include "analytics/environments/QuennelSettings.h"
#include "platform/device/IDeviceFactsProvider.h"
#include "tests/foundation/FoundationTestSupport.h"
#include "tests/support/LoopbackHttpsServer.h"
#include "tests/support/TestDataFolder.h"

namespace Stonewake::Testing {

// Fixed device facts, so bodies can be compared byte for byte.
class FixedDeviceFacts final : public Engine::Platform::IDeviceFactsProvider {
public:
    std::string ApplicationIdentifier() const override { return "com.test.stonewake"; }
    std::string ApplicationVersion() const override { return "1.2.3"; }
    std::string ProcessorType() const override { return "x86_64"; }
    std::string DeviceModel() const override { return "Test PC"; }
    std::int64_t SystemMemoryMegabytes() const override { return 16384; }
    int ProcessorCount() const override { return 8; }
    std::string OperatingSystem() const override { return "Linux 6.1 x86_64"; }
    int ScreenWidth() const override { return 1280; }
    int ScreenHeight() const override { return 720; }
    float ScreenDpi() const override { return 96.0f; }
    std::string SystemLanguage() const override { return "de"; }
    int UtcOffsetMinutes() const override { return 330; }
    void RequestAdvertisingFacts(std::function<void(Engine::Platform::AdvertisingFacts)> answer) const override {
        ++const_cast<FixedDeviceFacts*>(this)->advertisingRequests;
        answer(advertising);
    }

    Engine::Platform::AdvertisingFacts advertising{true, "ad-id-1", true, ""};
    int advertisingRequests = 0;
};

// The analytics service on loopback: it recomputes each package's checksum and keeps what came.
class AnalyticsServer {
public:
    struct Received {
        std::string host;
        std::string accept;
        std::string apikey;
        std::string checksum;
        std::string contentType;
        std::string body;
        bool checksumValid = false;
    };
    struct Reply {
        int status = 200;
        std::string body = R"({"content":[]})";
        std::chrono::milliseconds delay{0};
    };

    AnalyticsServer() {
        server.Server().Post("/", [this](const httplib::Request& request, httplib::Response& response) {
            Reply reply;
            {
                std::lock_guard lock(mutex);
                reply = replies.empty() ? standing : replies.front();
                if (!replies.empty()) replies.erase(replies.begin());
            }
            if (reply.delay.count() > 0) std::this_thread::sleep_for(reply.delay);
            Received got;
            got.host = request.get_header_value("Host");
            got.accept = request.get_header_value("Accept");
            got.apikey = request.get_header_value("apikey");
            got.checksum = request.get_header_value("checksum");
            got.contentType = request.get_header_value("Content-Type");
            got.body = request.body;
            const auto keys = Velmora::QuennelEvents::EnvironmentsDefinition::FindByApiKey(got.apikey);
            got.checksumValid = keys && Velmora::QuennelPackageBody::Checksum(keys->HmacKey, got.body) == got.checksum;
            {
                std::lock_guard lock(mutex);
                received.push_back(std::move(got));
            }
            response.status = reply.status;
            response.set_content(reply.body, "application/json");
        });
        server.Start();
    }

    // Points the analytics settings at this server, for an API key's host.
    void Configure(double timeoutSeconds = 5.0) {
        Velmora::QuennelSettings settings;
        settings.ServiceDomain = std::string(LoopbackHttpsServer::Host) + ":" + std::to_string(server.Port());
        settings.CaFile = server.CaFile();
        for (const char* name : {"production", "staging"}) {
            const auto keys = Velmora::QuennelEvents::EnvironmentsDefinition::GetEnvironmentProperties(name);
            settings.Resolve.push_back(keys->ApiKey + "." + LoopbackHttpsServer::Host + ":" + std::to_string(server.Port()) + ":127.0.0.1");
        }
        settings.RequestTimeoutSeconds = timeoutSeconds;
        settings.ApplicationIdentifier = "com.test.stonewake";
        settings.ProductName = "Stonewake";
        settings.EngineWord = "velmora";
        Velmora::QuennelSettings::Override(std::move(settings));
    }

    void Push(Reply reply) {
        std::lock_guard lock(mutex);
        replies.push_back(std::move(reply));
    }
    void SetStanding(Reply reply) {
        std::lock_guard lock(mutex);
        standing = std::move(reply);
    }
    std::vector<Received> Requests() const {
        std::lock_guard lock(mutex);
        return received;
    }
    int Port() const { return server.Port(); }

private:
    mutable std::mutex mutex;
    std::vector<Reply> replies;
    Reply standing;
    std::vector<Received> received;
    // Last, so that it stops first: a reply still being served records into live members.
    LoopbackHttpsServer server;
};

inline Velmora::EnvironmentProperties Staging() {
    return *Velmora::QuennelEvents::EnvironmentsDefinition::GetEnvironmentProperties("staging");
}

// 2026-01-01T00:00:00Z in ticks of 100 ns since 0001-01-01.
constexpr std::int64_t FixedTicks = 639028224000000000;

}  // namespace Stonewake::Testing
