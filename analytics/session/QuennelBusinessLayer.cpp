#include "analytics/session/QuennelBusinessLayer.h"

#include <chrono>
#include <cmath>

#include "analytics/client/Quennel.h"
#include "analytics/logging/QuennelLogger.h"

namespace Velmora {

namespace {

// Half to even, as the service's other clients round (2500 ms gives 2, 3500 ms gives 4).
double RoundHalfToEven(double value) { return std::nearbyint(value); }

}  // namespace

QuennelBusinessLayer& QuennelBusinessLayer::Singleton::instance() {
    static QuennelBusinessLayer layer(Quennel::Singleton::instance());
    return layer;
}

QuennelBusinessLayer::QuennelBusinessLayer(Quennel& client_, std::function<std::int64_t()> clock_) : client(client_), clock(std::move(clock_)) {}

QuennelBusinessLayer::~QuennelBusinessLayer() { Unsubscribe(); }

std::int64_t QuennelBusinessLayer::Now() const {
    if (clock) return clock();
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void QuennelBusinessLayer::Start(Timer& timer) const {
    if (timer.running) return;
    timer.startedAt = Now();
    timer.running = true;
}

std::int64_t QuennelBusinessLayer::Take(Timer& timer) const {
    const std::int64_t elapsed = timer.running ? Now() - timer.startedAt : 0;
    timer = Timer{};
    return elapsed;
}

void QuennelBusinessLayer::SetCurrentMatchId(std::optional<Engine::Guid> matchId) {
    currentMatchId = matchId;
    if (matchId) NewMatchId.Raise(*matchId);
}

void QuennelBusinessLayer::Setup(const std::string& apiKey, const std::string& hmacKey, std::shared_ptr<IQuennelBusinessLayerDelegate> delegate,
                                 const std::string& userId) {
    Setup(EnvironmentProperties{apiKey, hmacKey, ""}, std::move(delegate), userId);
}

void QuennelBusinessLayer::Setup(const EnvironmentProperties& environmentProperties, std::shared_ptr<IQuennelBusinessLayerDelegate> delegate,
                                 const std::string& userId) {
    Delegate = std::move(delegate);
    client.Setup(environmentProperties);
    if (isSetup) {
        client.Logger().Warning(
            "Business Layer: Setup called when business layer was already setup. Will replace current setup with the given parameters");
        if (!userId.empty()) SetUserId(userId);
        return;
    }
    if (!userId.empty()) client.SetUserId(userId);
    client.Start();
    if (!client.UserId().empty()) StartNewSession();
    Subscribe();
    isSetup = true;
}

// Pause and quit on every platform: the desktop raises a pause before it quits, and the quit
// writes what was queued or requeued after that pause's stop.
void QuennelBusinessLayer::Subscribe() {
    Unsubscribe();
    Core::ApplicationEvents* events = Core::ApplicationEvents::Instance();
    if (events == nullptr) return;
    events->Paused.Subscribe(Engine::SubscriberKey::Of(this, 1), [this](bool paused) { OnApplicationPause(paused); });
    events->Quitting.Subscribe(Engine::SubscriberKey::Of(this, 2), [this] { OnApplicationQuit(); });
    relay = Engine::Ref<Core::ApplicationEvents>(events);
}

void QuennelBusinessLayer::Unsubscribe() {
    Core::ApplicationEvents* events = relay.Get();
    relay = {};
    if (events == nullptr) return;
    events->Paused.Unsubscribe(Engine::SubscriberKey::Of(this, 1));
    events->Quitting.Unsubscribe(Engine::SubscriberKey::Of(this, 2));
}

void QuennelBusinessLayer::SetUserId(const std::string& userId) {
    QuennelLogger& logger = client.Logger();
    if (!isSetup) {
        logger.Warning("Business Layer: SetUserId called when business layer was not setup. Ignoring call.");
        return;
    }
    if (userId == client.UserId()) {
        logger.Info("Business Layer: SetUserId was called but it does not change the current userId. Ignoring call");
        return;
    }
    if (matchTimer.running) logger.Warning("Business Layer: Switching user while a match is running. A match will start in the new user.");
    if (sessionTimer.running) EndMicroSession();
    client.SetUserId(userId);
    if (!userId.empty()) StartNewSession();
}

void QuennelBusinessLayer::StartWithoutUserID() { SetUserId(client.PendingUserIdTag()); }

void QuennelBusinessLayer::StartNewSession() {
    const Engine::Guid sessionId = Engine::Guid::NewGuid();
    client.SetSessionId(sessionId.ToString());
    NewSessionId.Raise(sessionId);
    if (Delegate) {
        Delegate->ReportInitEvent();
        Delegate->ReportClientInitEvent();
    }
    StartMicroSession();
}

void QuennelBusinessLayer::StartMicroSession() {
    Start(sessionTimer);
    if (currentMatchId) Start(matchTimer);
}

void QuennelBusinessLayer::ReportMatch() {
    const std::int64_t milliseconds = Take(matchTimer);
    if (Delegate && currentMatchId) {
        Delegate->ReportMatchEvent(*currentMatchId, static_cast<std::int64_t>(RoundHalfToEven(milliseconds / 1000.0)),
                                   RoundHalfToEven(milliseconds / 10.0) / 100.0);
    }
}

void QuennelBusinessLayer::EndMicroSession() {
    const std::int64_t milliseconds = Take(sessionTimer);
    if (matchTimer.running) ReportMatch();
    if (Delegate) Delegate->ReportSessionEvent(static_cast<std::int64_t>(RoundHalfToEven(milliseconds / 1000.0)));
}

void QuennelBusinessLayer::OnApplicationPause(bool paused) {
    if (paused) {
        client.Logger().Info("Business Layer: going away into background");
        IntoBackground();
        client.Stop();
    } else {
        client.Logger().Info("Business Layer: coming into foreground");
        client.Start();
        IntoForeground();
    }
}

void QuennelBusinessLayer::IntoBackground() {
    if (backgroundTimer.running) {
        client.Logger().Warning("Business Layer: Application already triggered into background event, ignoring repeated OnApplicationIntoBackground.");
        return;
    }
    Start(backgroundTimer);
    EndMicroSession();
}

void QuennelBusinessLayer::IntoForeground() {
    if (backgroundTimer.running) {
        const std::int64_t background = Take(backgroundTimer);
        if (background > timeInMillisecondsToWaitInBackgroundWithoutTerminatingSession) StartNewSession();
        else StartMicroSession();
    } else if (sessionTimer.running) {
        client.Logger().Warning("Business Layer: Application already triggered into foreground event, ignoring repeated OnApplicationIntoForeground.");
    } else {
        client.Logger().Info("Business Layer: Application was launched.");
        StartNewSession();
    }
}

void QuennelBusinessLayer::OnApplicationQuit() {
    client.Logger().Info("Business Layer: application quitting");
    if (!backgroundTimer.running) EndMicroSession();
    if (client.Started()) client.Stop();
    else client.FlushQueueFile();
}

void QuennelBusinessLayer::OnMatchStart(std::optional<Engine::Guid> matchId) {
    QuennelLogger& logger = client.Logger();
    if (!isSetup) {
        logger.Warning("Business Layer: OnMatchStart called when business layer was not setup. Ignoring call.");
        return;
    }
    if (matchTimer.running) {
        logger.Warning("Business Layer: OnMatchStart called when a match was already underway. Ignoring second call.");
        return;
    }
    logger.Info("Business Layer: OnMatchStart called.");
    Start(matchTimer);
    SetCurrentMatchId(matchId ? *matchId : Engine::Guid::NewGuid());
}

void QuennelBusinessLayer::OnMatchEnd() {
    QuennelLogger& logger = client.Logger();
    if (!isSetup) {
        logger.Warning("Business Layer: OnMatchEnd called when business layer was not setup. Ignoring call.");
        return;
    }
    if (!matchTimer.running) {
        logger.Error("Business Layer: OnMatchEnd was called without a matching OnMatchStart call. No event will be reported.");
        return;
    }
    logger.Info("Business Layer: OnMatchEnd called.");
    ReportMatch();
    currentMatchId.reset();
}

}  // namespace Velmora
