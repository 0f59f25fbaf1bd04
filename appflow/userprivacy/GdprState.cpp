/*
 * Runs the consent steps as coroutines on the main thread. RunConsentFlow polls the manager until
 * the service has answered or the limit passes, then ends at once without policies, shows the
 * certified form or tries the own popup. A certified form that fails falls back to the own popup.
 * The paths meet in OnGDPRConsentFlowCompleted; while a popup is open its callback ends the flow,
 * so the coroutine that opened it must not.
 */
#include "appflow/userprivacy/GdprState.h"

#include <exception>
#include <utility>

#include "appflow/fitchwellsdkwrapper/api/FitchwellSdk.h"
#include "appflow/userprivacy/IDFA.h"
#include "appflow/userprivacy/analytics/Events.h"
#include "engine/tasks/Delay.h"
#include "engine/tasks/WaitUntil.h"
#include "engine/time/Time.h"
#include "foundation/events/GlobalEventDispatcher.h"
#include "foundation/logging/Debug.h"
#include "foundation/time/BenchmarkTimer.h"
#include "foundation/time/BenchmarkTimerEvent.h"

namespace Velmora::UserPrivacy {

namespace {

using Analytics::Events;
using SDK::FitchwellSdkWrapper::API::ConsentStatus;
using SDK::FitchwellSdkWrapper::API::FitchwellSdk;

constexpr const char* StateTimer = "GDPRState";
constexpr const char* IabPreloadTimer = "IabPreload";

// Waits until done() holds or the limit of unscaled seconds passes; false at the limit.
template <class Done>
Engine::Task<bool> WaitAtMost(Done done, double limitSeconds) {
    // Unscaled time keeps the limit running while game time is paused. At time 12.5 with a limit
    // of 10 the wait ends at 22.5.
    const float until = Engine::Time::UnscaledTime() + static_cast<float>(limitSeconds);
    co_await Engine::WaitUntil([&] { return done() || Engine::Time::UnscaledTime() >= until; });
    // Asked once more, so an answer that arrives in the same frame as the limit still counts.
    co_return done();
}

}  // namespace

GdprState::GdprState(Engine::Ref<StatesManager::QVStatesManager> statesManager_) : QVState(std::move(statesManager_), "GdprState") {}

std::shared_ptr<GdprState> GdprState::Create(Engine::DiContainer& container) {
    return std::make_shared<GdprState>(container.ResolveSceneObject<StatesManager::QVStatesManager>());
}

// Create supplies just the state machine; the services arrive here and must be set before
// OnStateEnter, which uses both without a check.
void GdprState::Inject(Engine::DiContainer& container) {
    Construct(container.Resolve<IUserPrivacyImplementation>(), container.Resolve<GdprManager>());
}

void GdprState::Construct(std::shared_ptr<IUserPrivacyImplementation> userPrivacyImplementation_, std::shared_ptr<GdprManager> gdprManager_) {
    userPrivacyImplementation = std::move(userPrivacyImplementation_);
    gdprManager = std::move(gdprManager_);
}

Engine::Task<void> GdprState::OnStateEnter() {
    try {
        co_await RunConsentFlow();
    } catch (...) {
        // A failing step must not leave the player at the boot screen: the flow ends here.
        Debug::LogError("[GdprState] The consent flow failed and ends without consent:");
        Debug::LogException(std::current_exception());
        OnGDPRConsentFlowCompleted();
    }
}

Engine::Task<void> GdprState::RunConsentFlow() {
    Core::BenchmarkTimer::StartTimer(StateTimer);
    userPrivacyImplementation->OnEnterGDPRState();
    if (!userPrivacyImplementation->ShouldAskGDPRConsent()) {
        OnGDPRConsentFlowCompleted();
        co_return;
    }
    // NotRequested counts as unanswered too, so a SetupGdpr that runs while the flow waits is
    // still noticed.
    const auto answered = [manager = gdprManager] {
        const RequestState state = manager->FitchwellServerResponseState();
        return state == RequestState::FinishedWithSuccess || state == RequestState::FinishedWithError;
    };
    if (!co_await WaitAtMost(answered, ConsentServiceWaitLimitSeconds)) {
        Debug::LogErrorFormat("[GdprState] The consent service did not answer within {0} s; going on without its answer.",
                              ConsentServiceWaitLimitSeconds);
    }
    ReportBenchmarkTimer(StateTimer, "FitchwellServerResponse");
    // Two cases leave nothing to ask: no successful answer was cached, or the cached list is
    // empty.
    const auto& policies = gdprManager->Consent.CachedPoliciesData();
    if (!policies || policies->empty()) {
        Events::ReportPrivacyEvents(Events::LoginMenuContext, Events::ImpressionStep, Events::UserPrivacyEventBase::NoAdPermissionRequiredResult);
        OnGDPRConsentFlowCompleted();
        co_return;
    }
    if (gdprManager->Consent.IsPopupConsentTypeIabCertified()) {
        co_await ShowIabForm();
        co_return;
    }
    // True means a popup is open and its callback will end the flow; ending it here as well would
    // complete it twice.
    if (!co_await TryShowVelmoraConsentPopup()) OnGDPRConsentFlowCompleted();
}

// Returns once the form has been requested, not when it closes; the flow goes on in
// OnIabCertifiedConsentPopupClosed.
Engine::Task<void> GdprState::ShowIabForm() {
    Core::BenchmarkTimer::StartTimer(IabPreloadTimer);
    IabConsent::IabConsentManager& iab = *gdprManager->IabConsentManager;
    // Any state but InProcess ends the wait, so a preload that was not started or has failed costs
    // no time.
    if (!co_await WaitAtMost([&iab] { return iab.IabPopupPreloadState() != RequestState::InProcess; }, IabPreloadWaitLimitSeconds)) {
        Debug::LogErrorFormat("[GdprState] The consent form did not preload within {0} s; asking for it anyway.", IabPreloadWaitLimitSeconds);
    }
    // The preload's own stopwatch, reported under the state's category.
    Report(StateTimer, IabPreloadTimer, IabPreloadTimer);
    // Consent obtained earlier is handled like a successful form, without asking the player again.
    if (FitchwellSdk::GetConsentStatus() == ConsentStatus::Obtained) {
        OnIabCertifiedConsentPopupClosed(true).Forget();
        co_return;
    }
    Engine::Ref<StatesManager::QVStatesManager> manager = statesManager;
    // The state lives on in the machine (active or cached) while its form is open.
    iab.RequestConsentIfRequired([this, manager](bool result) {
        // The machine holds this state, so it is tested before this is used.
        if (manager) OnIabCertifiedConsentPopupClosed(result).Forget();
    });
}

// Started with Forget, so no caller handles an exception and it must be caught here. After a
// failed form the own popup is tried, and the flow ends here if that does not open.
Engine::Task<void> GdprState::OnIabCertifiedConsentPopupClosed(bool onConsentFinishedSuccessfully) {
    try {
        if (!onConsentFinishedSuccessfully) {
            if (!co_await TryShowVelmoraConsentPopup()) OnGDPRConsentFlowCompleted();
            co_return;
        }
        const SDK::FitchwellSdkWrapper::API::ConsentMode consentMode = FitchwellSdk::GetConsentMode();
        // With ad storage granted, the tracking prompt is awaited before the game is told the
        // consent mode.
        if (consentMode.AdStorage) co_await IDFA::ShowATTPopupAsync();
        userPrivacyImplementation->OnSetCMPConsentOnExternalSDK(consentMode);
        Events::ReportPrivacyEvents(Events::CMP::CmpContext, Events::ClickStep, Events::AdPermissionResult(FitchwellSdk::GetConsentValue()));
        OnGDPRConsentFlowCompleted();
    } catch (...) {
        Debug::LogError("[GdprState] Handling the consent form's answer failed:");
        Debug::LogException(std::current_exception());
        OnGDPRConsentFlowCompleted();
    }
}

Engine::Task<bool> GdprState::TryShowVelmoraConsentPopup() {
    if (!userPrivacyImplementation->ContainsAds() || !gdprManager->Consent.ShouldAskVelmoraConsent()) co_return false;
    // Runs even when the popup itself is left out at start, so false can also follow the prompt.
    co_await IDFA::ShowATTPopupAsync();
    if (!userPrivacyImplementation->ShowTargetedAdsPopupAtStart()) co_return false;
    Events::ReportPrivacyEvents(Events::TargetedAds::TargetedAdsContext, Events::ImpressionStep, std::nullopt);
    Engine::Ref<StatesManager::QVStatesManager> manager = statesManager;
    // The click is reported even if the machine is gone; just the flow's end depends on it.
    gdprManager->ShowVelmoraConsentPopup([this, manager](bool answer) {
        Events::ReportPrivacyEvents(Events::TargetedAds::TargetedAdsContext, Events::ClickStep, Events::AdPermissionResult(answer));
        if (manager) OnGDPRConsentFlowCompleted();
    });
    co_return true;
}

// Exceptions from the game's hook stop here. Otherwise the catch blocks above, which also call
// this, would call the hook a second time.
void GdprState::OnGDPRConsentFlowCompleted() {
    try {
        userPrivacyImplementation->OnGDPRFlowCompleted();
    } catch (...) {
        Debug::LogError("[GdprState] The game's end of the consent flow failed:");
        Debug::LogException(std::current_exception());
    }
}

Engine::Task<void> GdprState::OnStateExit() {
    userPrivacyImplementation->OnExitGDPRState();
    co_return;
}

void GdprState::ReportBenchmarkTimer(const std::string& timerKey, const std::string& labelName) { Report(timerKey, labelName, timerKey); }

void GdprState::Report(const std::string& category, const std::string& label, const std::string& timerKey) {
    // The elapsed time must be read while the timer still exists; the last two calls discard it.
    const int32_t elapsed = Core::BenchmarkTimer::GetElapsedMilliseconds(timerKey);
    Core::GlobalEventDispatcher::Publish(BenchmarkTimerEvent(category, label, elapsed));
    Core::BenchmarkTimer::StopTimer(timerKey);
    Core::BenchmarkTimer::RemoveTimer(timerKey);
}

}  // namespace Velmora::UserPrivacy
