/*
 * Two flows run side by side here. The set-up routine waits for consent, then starts the client;
 * the first analytics reply sends the login event and begins counting play time. Neither waits for
 * the other: an event raised before the set-up is queued as a retry, and the set-up routine sends
 * the queue at its end. Both rely on one saved record, which Start loads before listening for
 * replies. Conversion data goes a separate way, to the game's analytics once that has started.
 */
#pragma once

#include <any>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "analytics/attribution/AppsFlyerLogger.h"
#include "analytics/attribution/AppsFlyerManager.h"
#include "analytics/attribution/game/AppsflyerSettings.h"
#include "analytics/attribution/persistence/AppsflyerSaveData.h"
#include "engine/log/Log.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/tasks/Delay.h"
#include "engine/tasks/DelayFrames.h"
#include "engine/tasks/Routine.h"
#include "engine/tasks/WaitUntil.h"
#include "foundation/events/EventDispatcher.h"

namespace Velmora::Appsflyer {

// The attribution layer the maker's games share (T is the game's manager). It starts the
// attribution client once the game's consent wait ends, reports the install's conversion data
// to analytics, and sends three once-only events ("login" on the first analytics reply,
// "sessions_duration_4500" at 4500 s of play, "tutorial_completed"), kept in "AF_SAVEDATA". A
// once-only event is marked sent only when the wrapper has taken it: one raised before the
// wrapper is set up goes out right after. The record is saved after each event and whenever
// the app pauses, loses focus or quits. Main thread.
template <class T>
class SharedAppsflyerManager : public QV_AppsFlyer::AppsFlyerManager<T>, public QV_AppsFlyer::GameCallbacksDelegate {
public:
    using StringDictionary = typename QV_AppsFlyer::AppsFlyerManager<T>::StringDictionary;

    static constexpr const char* SAVE_KEY = "AF_SAVEDATA";
    static constexpr int TIME_TO_SEND_SESSION = 4500;
    // Replaces the 4500 s limit after SetSessionDurationCheckToFiveMinutes: 5 steps of 60 s in
    // place of 75.
    static constexpr int TIME_TO_SEND_FASTER_SESSION = 300;
    // Serves both as the wait between two checks and as the seconds added per check, so the count
    // keeps pace with the waiting.
    static constexpr int VERIFY_USER_SESSION_REPEAT_RATE_IN_SECONDS = 60;
    static constexpr const char* ServerResponseEventName = "quennel_server_response";

    // Configuration from the scene: the keys and ids, never logged.
    void Configure(const AppsflyerSettings& settings) {
        // The dev key goes straight to the wrapper's base class, while the other three are kept
        // for InitializeRoutine; Configure must therefore run before that routine reaches
        // Initialize.
        this->SetDevKey(settings.devKey);
        androidPublicKey = settings.androidPublicKey;
        iosAppID = settings.iOSAppId;
        applicationIdentifier = settings.androidAppId;
    }

    void InitializeInternal() {
        Engine::StartRoutine(*this, [this](Engine::CancellationToken token) { return InitializeRoutine(token); });
    }

    // The override can only turn the live environment on; without it the game's own answer
    // decides.
    bool IsInLiveEnvironment() override { return liveEnvironmentOverride || IsInLiveEnvironmentInternal(); }
    bool CollectTCFDataFromCMP() override { return GetUserConsentData(); }
    float PurchaseVerificationTimeoutSeconds() override { return 10.0f; }
    int IOSATTAuthorizationWaitingTimeoutSeconds() override { return 0; }
    QV_AppsFlyer::GameCallbacksDelegate* GameCallbacksDelegate() override { return this; }

    void OnPurchaseVerificationResult(const std::string&, bool, const std::string&) override {}
    void OnConversionDataSuccess(const std::string& conversionData) override {
        // The text is copied into the lambda and passed on by value, because the caller's
        // reference may be gone when the routine resumes after its wait.
        Engine::StartRoutine(*this, [this, conversionData](Engine::CancellationToken token) {
            return ConversionDataSuccessEnumerator(conversionData, token);
        });
    }
    void OnConversionDataFail(const std::string& error) override { QV_AppsFlyer::AppsFlyerLogger::Log("OnConversionDataError: " + error); }
    void OnAppOpenAttributionSuccess(const std::string&) override { QV_AppsFlyer::AppsFlyerLogger::Log("OnAppOpenAttributionSuccess"); }
    void OnAppOpenAttributionFail(const std::string&) override { QV_AppsFlyer::AppsFlyerLogger::Log("OnAppOpenAttributionFail"); }
    void OnOpenStoreLinkGenerated(const std::string&) override {}

    void OnTutorialCompleted() {
        // Also guards the queue: two calls before the set-up queue two retries, the first sends
        // and marks the event, and the second stops here.
        if (appsflyerSaveData.TutorialCompletedEventData().IsSent()) return;
        QV_AppsFlyer::AppsFlyerLogger::Log("TrackTutorialCompleted");
        SendOnce(appsflyerSaveData.TutorialCompletedEventData(), "tutorial_completed", {}, [this] { OnTutorialCompleted(); });
    }
    void SetAsLiveEnvironment() { liveEnvironmentOverride = true; }
    // Read when the first analytics reply starts the counting, so a later call does not change the
    // limit of this run.
    void SetSessionDurationCheckToFiveMinutes() { sessionTimeOverride = true; }
    std::string GetCurrentRealm() const { return "guest"; }

    const Persistence::AppsflyerSaveData& AppsflyerSaveData() const { return appsflyerSaveData; }
    const nlohmann::json& ConversionDataDictionary() const { return conversionDataDictionary; }

protected:
    virtual void ReportUaTrackerEvent(const std::optional<std::string>& adGroup, const std::string& adId,
                                      const std::optional<std::string>& campaign, const std::string& network) = 0;
    // Ends when the attribution client may be set up.
    virtual Engine::Task<void> WaitForGDPRConsentEnumerator(Engine::CancellationToken token) = 0;
    virtual bool GetUserConsentData() = 0;
    virtual bool IsInLiveEnvironmentInternal() = 0;
    // Whether the analytics client has started, and whether a published value is its reply.
    virtual bool IsAnalyticsStarted() = 0;
    virtual bool IsServerResponse(const std::any& argument) = 0;

    void Start() override {
        // Loading comes before subscribing: a reply handled with the default record would find
        // "login" unsent and send it again.
        LoadData();
        Core::EventDispatcher<>::GlobalInstance().AddSubscriber(ServerResponseEventName, this, &SharedAppsflyerManager::OnQuennelResponseReceived);
    }
    void OnTeardown() override {
        // The key must name the same object and method as the subscription made in Start.
        Core::EventDispatcher<>::GlobalInstance().RemoveSubscriber(ServerResponseEventName,
                                                                   Engine::SubscriberKey::ForMethod(this, &SharedAppsflyerManager::OnQuennelResponseReceived));
        QV_AppsFlyer::AppsFlyerManager<T>::OnTeardown();
    }
    void OnQuit() override {
        QV_AppsFlyer::AppsFlyerManager<T>::OnQuit();
        SaveData();
    }
    // Minutes of play are kept when the process is ended while in the background.
    void OnApplicationPause(bool paused) override {
        if (paused) SaveData();
    }
    void OnApplicationFocus(bool hasFocus) override {
        if (!hasFocus) SaveData();
    }

    void OnQuennelResponseReceived(const std::string&, const Core::ObjectArray& arguments) {
        // The empty check comes first because arguments[0] is read right after it. Later replies
        // stop at isInitialized, so a second counting routine is never started beside the first.
        if (arguments.empty() || !IsServerResponse(arguments[0]) || isInitialized) return;
        isInitialized = true;
        TrackLogin();
        SetupSessionDurationTracking();
    }

    // Raised by the game's manager when the consent state is left, and polled by its consent wait.
    bool cmpCompleteFlag = false;

private:
    Engine::Task<void> InitializeRoutine(Engine::CancellationToken token) {
        QV_AppsFlyer::AppsFlyerLogger::SetLogsEnabled(IsInLiveEnvironment());
        QV_AppsFlyer::AppsFlyerLogger::SetLogger([](const std::string& line) { Engine::Log::Info(line); });
        QV_AppsFlyer::AppsFlyerLogger::SetLoggerError([](const std::string& line) { Engine::Log::Error(line); });
        co_await Engine::NextFrame(token);
        co_await WaitForGDPRConsentEnumerator(token);
        // The queue must come last: each retry asks IsInitialized again, and before Initialize it
        // would only put itself back.
        this->Initialize(androidPublicKey, iosAppID, applicationIdentifier, "");
        this->StartSdk();
        // The exchange empties the member before the loop, so a retry that queues itself again
        // adds to a fresh vector and not to the one being walked.
        for (auto& send : std::exchange(eventsAwaitingWrapper, {})) send();
    }

    Engine::Task<void> ConversionDataSuccessEnumerator(std::string conversionData, Engine::CancellationToken token) {
        QV_AppsFlyer::AppsFlyerLogger::Log("OnConversionDataSuccess: " + conversionData);
        // With exceptions turned off, text that cannot be parsed gives a discarded value. Valid
        // JSON of another kind, such as "[1]", is refused by the same test.
        nlohmann::json parsed = nlohmann::json::parse(conversionData, nullptr, false);
        if (parsed.is_discarded() || !parsed.is_object()) {
            QV_AppsFlyer::AppsFlyerLogger::LogError("Conversion data is not a JSON object; reported with the fallbacks");
            parsed = nlohmann::json::object();
        }
        // Stored before the wait, so ConversionDataDictionary already has the data while analytics
        // is still starting.
        conversionDataDictionary = parsed;
        const std::optional<std::string> adGroup = Text(parsed, "adset");
        const std::optional<std::string> adId = Text(parsed, "adgroup_id");
        const std::optional<std::string> campaign = Text(parsed, "campaign");
        const std::optional<std::string> network = Text(parsed, "media_source");
        co_await Engine::WaitUntil([this] { return IsAnalyticsStarted(); }, token);
        // The ad id and the network are plain strings in the report and need a fallback; the ad
        // group and the campaign may stay without a value.
        ReportUaTrackerEvent(adGroup, adId.value_or("ad_id_test"), campaign, network.value_or("organic"));
    }

    // A missing key and a null both give nullopt, so the caller's fallback applies, while an empty
    // text is kept as it is. A number such as 42 becomes "42" through dump; strings are read
    // directly, as dump would put quotes around them.
    static std::optional<std::string> Text(const nlohmann::json& values, const char* key) {
        const auto found = values.find(key);
        if (found == values.end() || found->is_null()) return std::nullopt;
        return found->is_string() ? found->template get<std::string>() : found->dump();
    }

    void LoadData() {
        const std::string stored = Engine::PlayerPrefs::GetString(SAVE_KEY, "");
        // Nothing stored yet: the default record stays, with nothing to report.
        if (stored.empty()) return;
        std::string error;
        // The member is assigned only after a full read, so a failed one leaves the default
        // record. The unreadable text stays stored until the next SaveData replaces it.
        if (auto loaded = Persistence::AppsflyerSaveData::FromJson(stored, error)) {
            appsflyerSaveData = *loaded;
        } else {
            Engine::Log::Error("[Appsflyer] The stored \"{}\" cannot be read ({}); counting afresh", SAVE_KEY, error);
        }
    }

    void SaveData() {
        Engine::PlayerPrefs::SetString(SAVE_KEY, appsflyerSaveData.ToJson());
        Engine::PlayerPrefs::Save();
    }

    // Sends a once-only event when the wrapper can take it; else keeps the retry for after set-up.
    void SendOnce(Persistence::AppsflyerEventData& flag, const std::string& eventName, const StringDictionary& parameters,
                  std::function<void()> retry) {
        // The flag is left alone when the event is queued; marking it here would make the retry
        // stop at its own IsSent check.
        if (!this->IsInitialized()) {
            eventsAwaitingWrapper.push_back(std::move(retry));
            return;
        }
        this->TrackCustomEvent(eventName, parameters);
        // Marked after the wrapper has the event and saved at once, so a process that ends soon
        // afterwards does not send it again on the next start.
        flag.MarkAsSent();
        SaveData();
    }

    void TrackLogin() {
        if (appsflyerSaveData.LoginEventDataEventData().IsSent()) return;
        QV_AppsFlyer::AppsFlyerLogger::Log("TrackLogin");
        // The retry runs the whole method again, so the sent mark is checked and the realm read at
        // the time of sending.
        SendOnce(appsflyerSaveData.LoginEventDataEventData(), "login", {{"realm", GetCurrentRealm()}}, [this] { TrackLogin(); });
    }

    void SetupSessionDurationTracking() {
        // Once the event has been sent, no routine is started and play time is no longer counted.
        if (appsflyerSaveData.SessionDuration4500EventData().IsSent()) return;
        timeToSend = sessionTimeOverride ? TIME_TO_SEND_FASTER_SESSION : TIME_TO_SEND_SESSION;
        Engine::StartRoutine(*this, [this](Engine::CancellationToken token) -> Engine::Task<void> {
            // Seconds stored by earlier runs count too: from 4380 with a limit of 4500, two steps
            // (4440, 4500) end the loop. It also ends when the event was only queued, since the
            // total has reached the limit; the set-up routine then sends it.
            while (!appsflyerSaveData.SessionDuration4500EventData().IsSent() && appsflyerSaveData.TotalSessionInSeconds() < timeToSend) {
                // Time is credited after a full wait, so a minute cut short by the end of the run
                // is not counted.
                co_await Engine::Delay(VERIFY_USER_SESSION_REPEAT_RATE_IN_SECONDS, token);
                SessionPooling();
            }
        });
    }

    void SessionPooling() {
        // The new total is held in memory until the next SaveData. Adding comes before the
        // comparison, so the step that reaches the limit also raises the event.
        appsflyerSaveData.AddSecondsToSession(VERIFY_USER_SESSION_REPEAT_RATE_IN_SECONDS);
        QV_AppsFlyer::AppsFlyerLogger::Log(fmt::format("SendSessionDurationIfNeeded - TotalSessionInSeconds: {0} CorrectTimeToSend: {1}",
                                                       appsflyerSaveData.TotalSessionInSeconds(), timeToSend));
        if (appsflyerSaveData.TotalSessionInSeconds() >= timeToSend) TrackSessionsDuration();
    }

    void TrackSessionsDuration() {
        // Needed although the loop checks the mark as well, because this method is also the queued
        // retry.
        if (appsflyerSaveData.SessionDuration4500EventData().IsSent()) return;
        QV_AppsFlyer::AppsFlyerLogger::Log("TrackSessionsDuration");
        SendOnce(appsflyerSaveData.SessionDuration4500EventData(), "sessions_duration_4500", {}, [this] { TrackSessionsDuration(); });
    }

    std::string androidPublicKey;
    std::string iosAppID;
    std::string applicationIdentifier;
    bool liveEnvironmentOverride = false;
    // Tells that the first analytics reply has been handled, not that the wrapper is set up;
    // IsInitialized answers the latter.
    bool isInitialized = false;
    // An empty object until conversion data arrives, and also after data that could not be read.
    nlohmann::json conversionDataDictionary = nlohmann::json::object();
    Persistence::AppsflyerSaveData appsflyerSaveData;
    bool sessionTimeOverride = false;
    int timeToSend = TIME_TO_SEND_SESSION;
    // Retries in the order the events were raised. They are held in memory only, so an event still
    // queued when the run ends stays unmarked in the saved record.
    std::vector<std::function<void()>> eventsAwaitingWrapper;
};

}  // namespace Velmora::Appsflyer
