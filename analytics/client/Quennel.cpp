/*
 * Turns named JSON events into signed HTTPS posts and routes the replies back to the main thread.
 * An event enters through Queue, TransmitWithResponse or the analytics subscription, gets a
 * snapshot of the globals and keys in CreateEvent, and then either waits in the queue or goes
 * straight to a pool thread. Both routes meet in TransmitPackage, and HandleReply decides whether
 * the package counts as sent, is dropped or goes back to the queue. Setup must come before Start,
 * and the timer runs while the client is started and the user id is final.
 */
#include "analytics/client/Quennel.h"

#include <any>
#include <chrono>
#include <exception>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "analytics/client/HttpRequestResponse.h"
#include "analytics/client/QuennelAtomicCounter.h"
#include "analytics/client/QuennelPackageBody.h"
#include "analytics/client/QuennelQueueFile.h"
#include "analytics/content/ServerContentFactory.h"
#include "analytics/environments/QuennelSettings.h"
#include "analytics/logging/QuennelLogger.h"
#include "analytics/metrics/QuennelDatadogReporter.h"
#include "engine/core/Application.h"
#include "engine/storage/PlayerPrefs.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/threading/ThreadDispatcher.h"

namespace Velmora {

namespace {

using Reporter = QuennelDatadogReporter;

Core::EventDispatcher<std::string>& Hub() { return Core::EventDispatcher<std::string>::GlobalInstance(); }

// Sorts transport errors by their wording. The search is case sensitive, hence both spellings of
// each word. A match changes how the failure is logged, not what happens to the events: both kinds
// are requeued.
bool IsUnreachable(const std::string& error) {
    for (const char* part : {"resolve", "Resolve", "connect", "Connect"}) {
        if (error.find(part) != std::string::npos) return true;
    }
    return false;
}

void ReplaceAll(std::string& text, const std::string& part, const std::string& with) {
    // An empty part is found at every position, so without this return the loop below would never
    // finish.
    if (part.empty()) return;
    // The search resumes behind the inserted text, so a replacement that itself contains the part
    // is not replaced again.
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + with.size())) text.replace(at, part.size(), with);
}

}  // namespace

// The function-local static is built once even when several threads make the first call together,
// and it uses the default data folder.
Quennel& Quennel::Singleton::instance() {
    static Quennel client;
    return client;
}

// The user id begins as the pending tag, in step with isPendingUserId starting as true, so nothing
// is sent until SetUserId brings another value. The timer is created idle and first armed by
// ApplyTimerControl.
Quennel::Quennel(std::filesystem::path dataFolder_)
    : logger(std::make_shared<QuennelLogger>()),
      dataFolder(dataFolder_.empty() ? Engine::Application::PersistentDataPath() : std::move(dataFolder_)),
      timer([this] { TimerExpired(); }, Engine::PoolTimer::Infinite, Engine::PoolTimer::Infinite) {
    globalParameters.UserId = PendingUserIdTagText;
    // The preference is set as soon as it is found missing, so firstRunOnCurrentDevice holds for
    // the lifetime of this one client and is false for clients made later on the same preferences.
    if (Engine::PlayerPrefs::GetInt(FirstRunPreference, 0) == 0) {
        firstRunOnCurrentDevice = true;
        Engine::PlayerPrefs::SetInt(FirstRunPreference, 1);
    }
}

// The sources of new work go first, the timer and then the event subscription; after that the
// destructor waits for background sends, whose work holds a raw pointer to this client.
Quennel::~Quennel() {
    timer.Dispose();
    Hub().RemoveSubscriber(Engine::SubscriberKey::Of(this));
    std::unique_lock lock(inFlightMutex);
    inFlightDone.wait(lock, [this] { return inFlight == 0; });
}

std::int64_t Quennel::SystemUtcTicks() {
    const auto since = std::chrono::system_clock::now().time_since_epoch();
    // A tick is 100 ns, so nanoseconds are divided by 100 and added to the ticks at the Unix
    // epoch. One second after the epoch is 1000000000 / 100 = 10000000 ticks, giving
    // 621355968010000000.
    return UnixEpochTicks + std::chrono::duration_cast<std::chrono::nanoseconds>(since).count() / 100;
}

void Quennel::SetClock(std::function<std::int64_t()> utcTicks) { clock = std::move(utcTicks); }
std::int64_t Quennel::NowTicks() const { return clock ? clock() : SystemUtcTicks(); }

std::shared_ptr<const ICustomGlobalParameters> Quennel::CustomGlobalParameters() const {
    std::lock_guard lock(parametersMutex);
    return globalParameters.CustomGlobalParameters;
}

void Quennel::SetCustomGlobalParameters(std::shared_ptr<const ICustomGlobalParameters> parameters) {
    std::lock_guard lock(parametersMutex);
    globalParameters.CustomGlobalParameters = std::move(parameters);
    // Clearing the cached text makes the next CreateEvent serialise again. Events created earlier
    // keep the globals they were given.
    globalParametersJson.clear();
}

std::string Quennel::UserId() const {
    std::lock_guard lock(parametersMutex);
    return globalParameters.UserId;
}

void Quennel::SetUserId(const std::string& userId) {
    {
        // The lock ends with this block because the content store was handed a callback to
        // UserId(), which takes the same non-recursive mutex; notifying the store with the lock
        // held could deadlock.
        std::lock_guard lock(parametersMutex);
        globalParameters.UserId = userId;
        globalParametersJson.clear();
    }
    // Any value other than the tag counts as final, the empty string included. The flag must be
    // stored before ApplyTimerControl, which reads it to decide whether the timer runs.
    isPendingUserId.store(userId == PendingUserIdTagText);
    ApplyTimerControl();
    // The store exists once the client is set up; a user id given before only waits in the globals.
    if (serverContentPersistence) serverContentPersistence->OnUserIdChanged();
}

std::string Quennel::SessionId() const {
    std::lock_guard lock(parametersMutex);
    return globalParameters.SessionId;
}

void Quennel::SetSessionId(const std::string& sessionId) {
    std::lock_guard lock(parametersMutex);
    globalParameters.SessionId = sessionId;
    globalParametersJson.clear();
}

void Quennel::Setup(const std::string& apiKey, const std::string& hmacKey) { Setup(EnvironmentProperties{apiKey, hmacKey, ""}); }

void Quennel::Setup(const std::string& apiKey, const std::string& hmacKey, const std::string& userId, const std::string& sessionId) {
    Setup(EnvironmentProperties{apiKey, hmacKey, ""}, userId, sessionId);
}

void Quennel::Setup(const EnvironmentProperties& environment, const std::string& userId, const std::string& sessionId) {
    // The ids are set first so that they are in place when Setup creates the content store, which
    // asks for the user id through a callback.
    SetUserId(userId);
    SetSessionId(sessionId);
    Setup(environment);
}

// May be called again: the keys, service domain, HTTP options and timeout are replaced each time,
// while everything after the isSetup check happens once. Without a user id the client stays
// pending, and events gather in the queue.
void Quennel::Setup(const EnvironmentProperties& environment) {
    const QuennelSettings settings = QuennelSettings::Current();
    {
        std::lock_guard lock(environmentMutex);
        environmentProperties = environment;
        serviceDomain = settings.ServiceDomain;
        // An empty uri is the mark of an unusable environment, and Start refuses to run on it. The
        // address for a post is built per package in TransmitPackage, from the key stored with the
        // events.
        uri = serviceDomain.empty() || environment.ApiKey.empty() ? std::string() : "https://" + HostOf(environment.ApiKey);
    }
    httpClient.SetOptions(Engine::HttpClientOptions{settings.CaFile, settings.Resolve});
    requestTimeoutSeconds = settings.RequestTimeoutSeconds;
    if (isSetup.load()) return;

    Reporter::Instance().SendCounterMetric("tech_init", Reporter::SampleRate::TenPercent, {}, 1);
    {
        std::lock_guard lock(eventsMutex);
        events.clear();
    }
    // Queue gives these types a background send of their own, without waiting for the timer or for
    // Start, provided the user id is final. While it is pending they queue like other events.
    vipEvents = {"init", "client_init"};
    savePath = dataFolder / QuennelQueueFile::FileName;
    serverContentPersistence = std::make_unique<ServerContentPersistence>(dataFolder, *logger, [this] { return UserId(); });
    // The subscriber key is derived from this object, and the destructor removes the subscription
    // by the same key. Handlers are requested on the main thread.
    Hub().AddSubscriber(
        std::string(AnalyticsEventName), [this](const std::string&, const Core::ObjectArray& arguments) { OnAnalyticsEvent(arguments); },
        Engine::SubscriberKey::Of(this), Core::ThreadPreference::MainThread);
    logger->Info("Registered for Ad Analytics Events");
    logger->Info("Quennel setup performed, sending to the " + (environment.Name.empty() ? std::string("given") : environment.Name) +
                 " environment");
    // Set last, so that Start and FlushQueueFile see true only once savePath and the content store
    // exist.
    isSetup.store(true);
}

std::string Quennel::HostOf(const std::string& apiKey) const { return apiKey + "." + serviceDomain; }

// Transport errors name the host, whose first label is the API key: neither may reach a log.
std::string Quennel::WithoutHost(std::string text, const std::string& apiKey) const {
    // The whole host must go before the bare key. With the key "k1" and the domain "d.test",
    // replacing the key first would turn "k1.d.test" into "<api key>.d.test", which the host
    // pattern no longer matches, leaving the domain in the text.
    ReplaceAll(text, HostOf(apiKey), "<analytics host>");
    ReplaceAll(text, apiKey, "<api key>");
    return text;
}

// Derives the timer state from the two flags, so every change to either flag must be followed by a
// call here: SetUserId, Start and Stop do so after storing theirs.
void Quennel::ApplyTimerControl() {
    const auto interval = Engine::PoolTimer::Duration(transmissionInterval);
    if (started.load() && !isPendingUserId.load()) timer.Change(interval, interval);
    else timer.Change(Engine::PoolTimer::Infinite, Engine::PoolTimer::Infinite);
}

void Quennel::Start() {
    if (!isSetup.load()) {
        logger->Error("Quennel not initialized, cannot start");
        return;
    }
    logger->Info("Quennel starting");
    if (started.load()) {
        logger->Warning("Quennel was already started, exiting");
        return;
    }
    EnvironmentProperties current;
    {
        std::lock_guard lock(environmentMutex);
        if (uri.empty()) {
            logger->Error("Quennel not initialized, cannot start");
            return;
        }
        current = environmentProperties;
    }
    // The file is read before eventsMutex is taken, so callers can go on queuing during the disk
    // access.
    std::vector<Event> loaded = QuennelQueueFile::Read(savePath, current, firstRunOnCurrentDevice, *logger);
    std::size_t length = 0;
    {
        std::lock_guard lock(eventsMutex);
        // The events read back now live in the queue, so the record of the file's contents is
        // dropped; kept, it would make the next stop write them a second time.
        writtenToFile.clear();
        queueFileWritten = false;
        // Loaded events go behind those already queued in memory: with 2 waiting and 3 loaded, the
        // 2 are sent first and the log reports 5.
        for (Event& event : loaded) events.push_back(std::move(event));
        length = events.size();
    }
    logger->Info(fmt::format("{} events deserialized", length));
    started.store(true);
    ApplyTimerControl();
    logger->Info("Quennel started");
}

void Quennel::Stop() {
    logger->Info("Quennel stopping");
    if (!started.load()) {
        logger->Warning("Quennel was already stopped, exiting");
        return;
    }
    // The flag falls before the file is written. A package that fails before the write completes
    // returns to the in-memory queue; one that fails afterwards is sent to the file by Requeue.
    started.store(false);
    ApplyTimerControl();
    WriteQueueFile({});
    logger->Info("Quennel stopped");
}

void Quennel::FlushQueueFile() {
    if (!isSetup.load() || started.load()) return;
    {
        std::lock_guard lock(eventsMutex);
        // With no file written since the last start and an empty queue there is nothing to save.
        // Once a stop has written the file, it is simply written again with whatever has gathered
        // since.
        if (!queueFileWritten && events.empty()) return;
    }
    WriteQueueFile({});
}

// Moves the in-memory queue behind what the file already holds and writes it all; a failed write
// puts the moved events back at the end of the queue.
void Quennel::WriteQueueFile(std::vector<Event> requeuedFirst) {
    // Held for the whole call so that two writers cannot start from the same writtenToFile and
    // overwrite each other's events. fileMutex is taken before eventsMutex, an order any new code
    // must keep; eventsMutex is released during the disk write so that Queue is not held up.
    std::lock_guard fileLock(fileMutex);
    std::vector<Event> moved;
    std::vector<Event> all;
    {
        std::lock_guard lock(eventsMutex);
        moved = std::move(requeuedFirst);
        for (Event& event : events) moved.push_back(std::move(event));
        events.clear();
        all = writtenToFile;
        // The moved events are copied here, not moved, because a failed write still needs them.
        // With 3 in the file, 2 requeued and 1 queued, 6 are written in that order; on failure the
        // last 3 return to the queue and writtenToFile stays at 3.
        all.insert(all.end(), moved.begin(), moved.end());
    }
    if (QuennelQueueFile::Write(savePath, all, *logger)) {
        std::lock_guard lock(eventsMutex);
        writtenToFile = std::move(all);
        queueFileWritten = true;
        return;
    }
    std::lock_guard lock(eventsMutex);
    for (Event& event : moved) events.push_back(std::move(event));
}

void Quennel::ReportMissingKey(const char* key) {
    Reporter::Instance().SendCounterMetric("invalid_event_key", Reporter::SampleRate::OnePercent, {Reporter::Tag("missing_key", key)}, 1);
}

// Gives each event its own copy of the globals and keys as they are now, so a later change of
// user, session or environment does not touch events already waiting. A missing session id or HMAC
// key is just reported; a missing API key or a text without an opening brace yields no event.
std::optional<Quennel::Event> Quennel::CreateEvent(const std::string& type, const std::string& json) {
    std::string globals;
    std::string sessionId;
    {
        std::lock_guard lock(parametersMutex);
        if (globalParametersJson.empty()) globalParametersJson = globalParameters.Serialize();
        globals = globalParametersJson;
        sessionId = globalParameters.SessionId;
    }
    EnvironmentProperties environment;
    {
        std::lock_guard lock(environmentMutex);
        environment = environmentProperties;
    }
    if (sessionId.empty()) ReportMissingKey("session_id");
    if (environment.HmacKey.empty()) ReportMissingKey("hmac_key");
    if (environment.ApiKey.empty()) {
        ReportMissingKey("api_key");
        logger->Error("Failed to create event " + type + ". Api key was not set");
        return std::nullopt;
    }
    // The offset of the first brace is stored with the event: 0 for {"a":1}, 2 when two spaces
    // come before it. The JSON is not parsed here, so malformed text after the brace is not
    // noticed.
    const std::size_t brace = json.find('{');
    if (brace == std::string::npos) {
        logger->Error("Failed to create event " + type + ". The event does not contain a JSON object");
        return std::nullopt;
    }
    // The time is taken at creation, so an event that waits in the queue or the file keeps the
    // moment it was made.
    return Event{std::move(globals), type, json, std::move(environment), static_cast<std::int32_t>(brace), NowTicks()};
}

// True means that the event was accepted, either queued or handed to a background send, not that
// it was delivered.
bool Quennel::Queue(const std::string& type, const std::string& json) {
    // The level is checked first to spare building the long message when it would not be written.
    if (logger->WritesInfo()) logger->Info("Posting event " + type + " " + json + " to the queue");
    std::optional<Event> event = CreateEvent(type, json);
    if (!event) {
        logger->Error("Failed to create event " + type + " " + json + "! Queue failed");
        return false;
    }
    if (vipEvents.contains(type) && !isPendingUserId.load()) {
        SendInBackground(std::move(*event), nullptr);
        return true;
    }
    {
        std::lock_guard lock(eventsMutex);
        events.push_back(std::move(*event));
    }
    logger->Info("Event queued", true);
    return true;
}

bool Quennel::ShouldQueue(int percentage) {
    if (percentage == 100) return true;
    // The draw is uniform over 0 to 99, so 25 accepts the values 0 to 24, a quarter of the calls.
    // Zero or less accepts none, and more than 100 accepts all.
    return std::uniform_int_distribution<int>(0, 99)(randomGenerator) < percentage;
}

bool Quennel::MaybeQueue(const std::string& type, const std::string& json, int percentage) {
    const bool decision = ShouldQueue(percentage);
    if (decision) Queue(type, json);
    // Returns the sampling decision, not the result of Queue, so true can also stand for an event
    // that CreateEvent refused.
    return decision;
}

void Quennel::TransmitWithResponse(const std::string& type, const std::string& json, TransmitResponseCallback callback) {
    logger->Info("Preparing to transmit event " + type + " " + json, true);
    std::optional<Event> event = CreateEvent(type, json);
    if (!event) {
        logger->Error("Failed to create event " + type + " " + json + "! TransmitWithResponse failed");
        if (callback) CallBackOnMainThread(std::move(callback), {TransmitResponseError::FailedToCreateEventBeforeTransmitting, {}}, nullptr);
        return;
    }
    if (!isPendingUserId.load()) {
        SendInBackground(std::move(*event), std::move(callback));
        return;
    }
    logger->Info("User id is pending, going to queue instead of transmit " + type + " " + json + ".");
    // The callback hears of the pending id at once, yet the event is still queued below and goes
    // out later in a timer package, without a callback.
    if (callback) CallBackOnMainThread(std::move(callback), {TransmitResponseError::FailedToTransmitPendingUserId, {}}, nullptr);
    std::lock_guard lock(eventsMutex);
    events.push_back(std::move(*event));
}

void Quennel::SendInBackground(Event event, TransmitResponseCallback callback) {
    {
        std::lock_guard lock(inFlightMutex);
        // Counted before posting, so the destructor cannot find zero while this work is still
        // waiting for a thread.
        ++inFlight;
    }
    auto work = [this, event = std::move(event), callback = std::move(callback)]() mutable {
        try {
            TransmitPackage({std::move(event)}, std::move(callback));
        } catch (const std::exception& failure) {
            logger->Error(fmt::format("Error transmitting: {}", failure.what()));
        }
        std::lock_guard lock(inFlightMutex);
        // Notifying under the lock keeps the destructor from returning, and destroying the
        // condition variable, before the call is done.
        if (--inFlight == 0) inFlightDone.notify_all();
    };
    // Sharing the work keeps it available if the pool refuses the post. It then runs on the
    // calling thread, which blocks for the request, and inFlight still comes back down; otherwise
    // the destructor would wait forever.
    auto shared = std::make_shared<decltype(work)>(std::move(work));
    if (!Engine::ThreadPool::Shared().Post([shared] { (*shared)(); })) (*shared)();
}

void Quennel::TimerExpired() {
    logger->Info("Timer expired, transmitting", true);
    // Checked before TakePackage so that the events stay in the queue, in order, until the id is
    // known.
    if (isPendingUserId.load()) {
        logger->Info("Cannot transmit yet because final userId hasn't been set.");
        return;
    }
    // One package per tick: 45 events with the same globals and key leave as 20, 20 and 5 over
    // three ticks.
    std::vector<Event> package = TakePackage();
    if (package.empty()) {
        logger->Info("There are no events to transmit", true);
        return;
    }
    try {
        TransmitPackage(std::move(package), nullptr);
    } catch (const std::exception& failure) {
        logger->Error(fmt::format("Error transmitting: {}", failure.what()));
    }
}

std::vector<Quennel::Event> Quennel::TakePackage(int limit) {
    std::lock_guard lock(eventsMutex);
    std::vector<Event> package;
    if (events.empty()) return package;
    const std::size_t most = std::min(events.size(), static_cast<std::size_t>(limit));
    std::size_t length = 1;
    // A package goes to one host with one set of globals, both read from its first event, so it
    // ends where either changes. A queue of A A B A becomes three packages, A A, then B, then A;
    // events are not reordered to fill one up. Comparing neighbours is enough because equality
    // carries along the run.
    while (length < most && events[length].globalParametersJson == events[length - 1].globalParametersJson &&
           events[length].environment.ApiKey == events[length - 1].environment.ApiKey) {
        ++length;
    }
    package.reserve(length);
    for (std::size_t i = 0; i < length; ++i) package.push_back(std::move(events[i]));
    events.erase(events.begin(), events.begin() + static_cast<std::ptrdiff_t>(length));
    return package;
}

std::size_t Quennel::QueueLength() const {
    std::lock_guard lock(eventsMutex);
    return events.size();
}

void Quennel::Requeue(std::vector<Event> package) {
    bool fileWritten = false;
    {
        std::lock_guard lock(eventsMutex);
        fileWritten = queueFileWritten && !started.load();
    }
    if (fileWritten) {
        // The queue file was already written for this stop: it must hold these too.
        WriteQueueFile(std::move(package));
        return;
    }
    std::lock_guard lock(eventsMutex);
    // Back at the head in their old order, so failed events are the first to be tried again.
    events.insert(events.begin(), std::make_move_iterator(package.begin()), std::make_move_iterator(package.end()));
}

void Quennel::CallBackOnMainThread(TransmitResponseCallback callback, TransmitResponse response, std::shared_ptr<const ServerResponse> publish) {
    // The posted job captures the logger by shared pointer and not this client, because it may run
    // after the client is gone.
    std::shared_ptr<QuennelLogger> log = logger;
    try {
        Core::ThreadDispatcher::Invoke([callback = std::move(callback), response = std::move(response), publish, log] {
            if (callback) callback(response);
            if (!publish) return;
            // The any holds a shared pointer to a const ServerResponse, and subscribers must cast
            // to exactly that type.
            Hub().Publish(std::string(ServerResponse::EventDispatcherEventName), Core::ObjectArray{std::any(publish)});
            log->Info(fmt::format("Dispatched quennel response for {} client events with {} server contents", publish->originClientEvents.size(),
                                  publish->contents.size()));
        });
    } catch (const std::exception& failure) {
        log->Error(std::string("Analytics reply could not reach the main thread: ") + failure.what());
    }
}

// Blocks the calling thread for the whole request. Events that cannot be sent now go back through
// Requeue, and the callback, being used up by the failed attempt, does not follow them.
void Quennel::TransmitPackage(std::vector<Event> package, TransmitResponseCallback callback) {
    logger->Info("Transmitting events", true);
    if (package.empty()) {
        logger->Error("Failed to transmit events, event package is empty.");
        return;
    }
    std::string packageUserId;
    // With exceptions switched off, bad JSON gives a discarded value that is not an object, and
    // the current user id is used in place of the package's own.
    const nlohmann::ordered_json globals = nlohmann::ordered_json::parse(package.front().globalParametersJson, nullptr, false);
    if (globals.is_object() && globals.contains("user_id") && globals["user_id"].is_string() && !globals["user_id"].get<std::string>().empty()) {
        packageUserId = globals["user_id"].get<std::string>();
    } else {
        packageUserId = UserId();
    }
    std::optional<std::string> overrideUserId;
    // Events created before the id was known carry the tag in their globals. After SetUserId("u7")
    // such a package is built with "u7" as the override; if the id is still pending, the package
    // is requeued before any request is made.
    if (packageUserId == PendingUserIdTagText) {
        if (isPendingUserId.load()) {
            logger->Info(fmt::format("Requeueing events instead of transmitting, because userId is pending: {}", package.size()));
            Requeue(std::move(package));
            return;
        }
        packageUserId = UserId();
        overrideUserId = packageUserId;
    }
    if (packageUserId.empty()) ReportMissingKey("user_id");

    EnvironmentProperties keys = package.front().environment;
    // The keys stored with the events take precedence, so events made under an earlier environment
    // still go to that one. The current keys are used when the first event has no API key.
    if (keys.ApiKey.empty()) {
        std::lock_guard lock(environmentMutex);
        keys = environmentProperties;
    }
    std::string url;
    {
        std::lock_guard lock(environmentMutex);
        url = "https://" + HostOf(keys.ApiKey);
    }
    const std::string body = QuennelPackageBody::Build(package, NowTicks(), overrideUserId);
    // The checksum covers the exact string that is posted, so the body must not be altered after
    // this point.
    const std::string checksum = QuennelPackageBody::Checksum(keys.HmacKey, body);
    logger->Info("Event package is " + body);

    Engine::HttpRequest request = Engine::HttpRequest::Post(
        url, body, {{"Accept", "application/json"}, {"apikey", keys.ApiKey}, {"checksum", checksum}, {"Content-Type", "text/plain; charset=utf-8"}});
    request.TimeoutSeconds = requestTimeoutSeconds;
    logger->Info("Added headers to the request:Accept, apikey, checksum");
    logger->Info("Making HTTP request");
    // Read once, so a start notice is matched by an end notice with the same request id even if
    // the setting changes during the request.
    const bool publishInfo = shouldPublishHttpRequestInfo.load();
    const std::string requestId = publishInfo ? QuennelAtomicCounter::GetAtomicId() : std::string();
    // Listeners get the service domain without its first label, which is the API key.
    const std::string shownUrl = "https://" + serviceDomain;
    if (publishInfo) Hub().Publish("NetworkRequestStart", Core::ObjectArray{std::any(requestId)});
    const Engine::HttpResponse response = httpClient.SendBlocking(request);
    if (publishInfo) {
        HttpRequestResponse info{shownUrl, "POST", std::nullopt, {}};
        if (response.Answered()) info.responseMessage = response;
        else info.exception = WithoutHost(response.Error, keys.ApiKey);
        Hub().Publish("NetworkRequestEnd", Core::ObjectArray{std::any(info), std::any(requestId)});
    }

    if (!response.Answered()) {
        const std::string failure = WithoutHost(response.Error, keys.ApiKey);
        if (IsUnreachable(response.Error)) {
            logger->Info("Unable to reach Quennel server, going to requeue events from request body: " + body);
        } else {
            logger->Error("Exception caught during event transmission, going to requeue events from request body: " + body +
                          ". For more information check exception: " + failure);
        }
        if (callback) CallBackOnMainThread(std::move(callback), {TransmitResponseError::FailedToTransmit, {}}, nullptr);
        Requeue(std::move(package));
        return;
    }
    Reporter::Instance().SendCounterMetric("evt_http_req_status", Reporter::SampleRate::OnePercent,
                                           {Reporter::Tag("status_code", std::to_string(response.Status))}, 1);
    // HandleReply borrows the package and only names its fate; the move into Requeue comes after
    // it has returned.
    if (HandleReply(package, packageUserId, body, response.Status, response.Body, callback) == PackageFate::Requeue) Requeue(std::move(package));
}

Quennel::PackageFate Quennel::HandleReply(const std::vector<Event>& package, const std::string& packageUserId, const std::string& body, long status,
                                          const std::string& content, const TransmitResponseCallback& callback) {
    // The class of the status decides: 204 gives 2, 404 gives 4 and 503 gives 5. Only 5xx returns
    // the events to the queue. A 4xx, or a class not listed such as 302, drops them, so a rejected
    // package is not sent over and over.
    switch (status / 100) {
        case 2: {
            logger->Info("Server response received with success: " + content);
            const nlohmann::ordered_json parsed = nlohmann::ordered_json::parse(content, nullptr, false);
            if (!parsed.is_object()) {
                logger->Error(fmt::format("Caught the following exception during ProcessServerResponse: {}", "the reply is not a JSON object"));
                if (callback) CallBackOnMainThread(callback, {TransmitResponseError::FailedToParseResponseFromServer, {}}, nullptr);
                // The status already reported success, so an unreadable reply does not cause the
                // events to be sent again.
                return PackageFate::Sent;
            }
            auto processed = std::make_shared<ServerResponse>();
            processed->userId = packageUserId;
            for (const Event& event : package) processed->originClientEvents.insert(event.type);
            if (const auto contents = parsed.find("content"); contents != parsed.end() && contents->is_array()) {
                for (const auto& element : *contents) {
                    // A bad element is logged and skipped, and the remaining contents are still
                    // delivered.
                    if (!element.is_object()) {
                        logger->Error(fmt::format("Invalid content format {}", element.dump()));
                        continue;
                    }
                    if (auto made = ServerContentFactory::FromDictionary(element, *logger)) processed->contents.push_back(std::move(made));
                }
            }
            // Called even without a callback, because the response must still be published to
            // subscribers; an empty callback is checked for on the main thread.
            CallBackOnMainThread(callback, {TransmitResponseError::None, *processed}, processed);
            return PackageFate::Sent;
        }
        case 4:
            logger->Error(fmt::format("Http request was rejected by the server, resulting in the error status code:{}, going to skip response "
                                      "processing, and discard the events. Request body: with body {}",
                                      status, body));
            if (!content.empty()) logger->Error("Request rejection response from server: " + content + ".");
            if (callback) CallBackOnMainThread(callback, {TransmitResponseError::InvalidRequest, {}}, nullptr);
            return PackageFate::Drop;
        case 5:
            logger->Warning("Unable to reach Quennel server, going to requeue events from request body: " + body);
            if (callback) CallBackOnMainThread(callback, {TransmitResponseError::FailedToTransmit, {}}, nullptr);
            return PackageFate::Requeue;
        default:
            logger->Error(fmt::format("Http request response with unexpected status code:{}, going to skip response processing for server contents.",
                                      status));
            if (callback) CallBackOnMainThread(callback, {TransmitResponseError::FailedToTransmit, {}}, nullptr);
            return PackageFate::Drop;
    }
}

void Quennel::OnAnalyticsEvent(const Core::ObjectArray& arguments) {
    // The pointer form of any_cast gives null on a type mismatch instead of throwing, so a wrong
    // argument ends in the log. The argument must hold an ordered_json; a plain nlohmann::json
    // does not match.
    const nlohmann::ordered_json* payload = arguments.empty() ? nullptr : std::any_cast<nlohmann::ordered_json>(&arguments[0]);
    if (payload == nullptr || !payload->is_object()) {
        logger->Error("The analytics payload is null!");
        return;
    }
    const auto name = payload->find("event_name");
    if (name == payload->end() || !name->is_string() || name->get<std::string>().empty()) {
        logger->Error("The event type is null or empty!");
        return;
    }
    const auto contents = payload->find("payload");
    // Whatever JSON value is found is turned into text. A payload of 5 becomes "5", passes the
    // check below and is then refused by CreateEvent for having no brace.
    const std::string json = contents == payload->end() ? std::string() : contents->dump();
    if (contents == payload->end() || json.empty()) {
        logger->Error("The event contents are null or empty!");
        return;
    }
    const std::string type = name->get<std::string>();
    logger->Info("Queuing event: " + json + " of type " + type);
    Queue(type, json);
}

}  // namespace Velmora
