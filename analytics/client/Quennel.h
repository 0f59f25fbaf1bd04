#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "analytics/client/GlobalParameters.h"
#include "analytics/client/IQuennel.h"
#include "analytics/client/QuennelEvent.h"
#include "analytics/content/ServerContentPersistence.h"
#include "analytics/content/ServerResponse.h"
#include "foundation/events/MultipleParametersEventDispatcher.h"
#include "engine/http/HttpClient.h"
#include "engine/threads/PoolTimer.h"

namespace Velmora {

// The analytics client. Callers (main thread) queue events; a pool timer sends the queue every
// 5000 ms in packages of at most 20 events, one HTTPS POST each; "init" and "client_init" go at
// once. Replies, callbacks and "quennel_server_response" reach the main thread. One lock guards
// the queue. The queue file keeps unsent events across a stop.
class Quennel final : public IQuennel {
public:
    using Event = QuennelEvent;
    using ServerResponse = Velmora::ServerResponse;

    struct Singleton {
        // The process-wide client, made on first use.
        static Quennel& instance();
    };

    static constexpr int eventsPerPackage = 20;
    static constexpr int transmissionInterval = 5000;
    static constexpr const char* PendingUserIdTagText = "PendingQuennelUserId";
    static constexpr const char* FirstRunPreference = "QVQuennelFR";
    static constexpr const char* AnalyticsEventName = "analytics_event";
    static constexpr std::int64_t UnixEpochTicks = 621355968000000000;

    // The folder of the queue file and "SCP.data"; the application's data folder by default.
    explicit Quennel(std::filesystem::path dataFolder = {});
    Quennel(const Quennel&) = delete;
    Quennel& operator=(const Quennel&) = delete;
    // Stops the timer and waits for sends in flight; it does not write the queue file.
    ~Quennel() override;

    bool Started() const override { return started.load(); }
    QuennelLogger& Logger() override { return *logger; }
    std::shared_ptr<const ICustomGlobalParameters> CustomGlobalParameters() const override;
    void SetCustomGlobalParameters(std::shared_ptr<const ICustomGlobalParameters> parameters) override;
    std::string PendingUserIdTag() const override { return PendingUserIdTagText; }
    std::string UserId() const override;
    void SetUserId(const std::string& userId) override;
    std::string SessionId() const override;
    void SetSessionId(const std::string& sessionId) override;
    bool ShouldPublishHttpRequestInfo() const override { return shouldPublishHttpRequestInfo.load(); }
    void SetShouldPublishHttpRequestInfo(bool value) override { shouldPublishHttpRequestInfo.store(value); }
    void Setup(const std::string& apiKey, const std::string& hmacKey) override;
    void Setup(const EnvironmentProperties& environmentProperties) override;
    void Setup(const std::string& apiKey, const std::string& hmacKey, const std::string& userId, const std::string& sessionId) override;
    void Setup(const EnvironmentProperties& environmentProperties, const std::string& userId, const std::string& sessionId) override;
    void Start() override;
    void Stop() override;
    void TransmitWithResponse(const std::string& type, const std::string& json, TransmitResponseCallback callback) override;
    bool Queue(const std::string& type, const std::string& json) override;
    bool MaybeQueue(const std::string& type, const std::string& json, int percentage) override;
    bool ShouldQueue(int percentage) override;

    // Writes the queue file with every unsent event (those written at the last stop included)
    // when the client is stopped; the quit hook calls it so that nothing queued or requeued
    // after the stop is lost. Main thread.
    void FlushQueueFile();

    // The timer's step: sends at most one package and waits for it. Any thread but the main
    // thread of a running game.
    void TimerExpired();
    // Removes the next package from the head of the queue (empty when the queue is).
    std::vector<Event> TakePackage(int limit = eventsPerPackage);
    // Sends a package and handles the reply on the calling thread.
    void TransmitPackage(std::vector<Event> package, TransmitResponseCallback callback);

    std::size_t QueueLength() const;
    bool FirstRunOnCurrentDevice() const { return firstRunOnCurrentDevice; }
    const std::filesystem::path& SavePath() const { return savePath; }
    ServerContentPersistence* ServerContents() { return serverContentPersistence.get(); }
    // UTC now in ticks; a test fixes it.
    void SetClock(std::function<std::int64_t()> utcTicks);
    std::int64_t NowTicks() const;
    static std::int64_t SystemUtcTicks();

private:
    enum class PackageFate { Sent, Requeue, Drop };

    std::optional<Event> CreateEvent(const std::string& type, const std::string& json);
    void ApplyTimerControl();
    void Requeue(std::vector<Event> package);
    void SendInBackground(Event event, TransmitResponseCallback callback);
    PackageFate HandleReply(const std::vector<Event>& package, const std::string& packageUserId, const std::string& body, long status,
                            const std::string& content, const TransmitResponseCallback& callback);
    void ReportMissingKey(const char* key);
    void OnAnalyticsEvent(const Core::ObjectArray& arguments);
    void WriteQueueFile(std::vector<Event> events);
    std::string HostOf(const std::string& apiKey) const;
    std::string WithoutHost(std::string text, const std::string& apiKey) const;
    void CallBackOnMainThread(TransmitResponseCallback callback, TransmitResponse response, std::shared_ptr<const ServerResponse> publish);

    std::shared_ptr<QuennelLogger> logger;
    mutable std::mutex environmentMutex;
    EnvironmentProperties environmentProperties;
    std::string uri;
    std::string serviceDomain;
    mutable std::mutex eventsMutex;
    std::deque<Event> events;
    // What the last write of the queue file held, until the next start reads it back.
    std::vector<Event> writtenToFile;
    // True from a stop's write of the queue file until the next start.
    bool queueFileWritten = false;
    std::mutex fileMutex;
    std::filesystem::path dataFolder;
    std::filesystem::path savePath;
    std::atomic<bool> isSetup{false};
    std::atomic<bool> isPendingUserId{true};
    std::atomic<bool> started{false};
    bool firstRunOnCurrentDevice = false;
    std::set<std::string> vipEvents;
    std::unique_ptr<ServerContentPersistence> serverContentPersistence;
    mutable std::mutex parametersMutex;
    GlobalParameters globalParameters;
    // globalParameters serialised; empty after any change, made again by the next event.
    std::string globalParametersJson;
    std::mt19937 randomGenerator{std::random_device{}()};
    Engine::HttpClient httpClient;
    double requestTimeoutSeconds = 10.0;
    std::atomic<bool> shouldPublishHttpRequestInfo{false};
    std::function<std::int64_t()> clock;
    std::mutex inFlightMutex;
    std::condition_variable inFlightDone;
    int inFlight = 0;
    Engine::PoolTimer timer;
};

}  // namespace Velmora
