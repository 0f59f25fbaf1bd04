/*
 * Bridges the game's rate delegate and the native rate library. StartWithDelegate remembers the
 * delegate and starts the library with its settings and a set of static callbacks. Those callbacks
 * put closures into one shared queue, and Update later runs them against the remembered delegate,
 * so Update has to keep being called for reports to arrive. The remaining methods look up a
 * library entry point and forward to it, doing nothing or answering false when it is absent.
 */
#include "appflow/services/rate/CApiRateImplementation.h"

#include <atomic>
#include <memory>
#include <optional>

#include "appflow/services/rate/IRateManagerDelegate.h"
#include "engine/core/Ref.h"
#include "foundation/logging/Debug.h"
#include "foundation/startup/StaticStateRegistry.h"
#include "platform/libraries/VlPrimeFunctions.h"
#include "platform/libraries/VlServicesFunctions.h"

namespace Velmora::Services {

namespace {

using Engine::Platform::VlServicesFunctions;

// Read and written on the main thread only: the library's threads only queue.
Engine::Ref<IRateManagerDelegate> manager;

// Clears the delegate and the waiting reports together, so that reports queued before a reset do
// not reach a delegate set after it.
const bool resetRegistered = (Core::Internal::StaticStateRegistry::Add([] {
                                  manager.Reset();
                                  CApiRateImplementation::Callbacks().Clear();
                              }),
                              true);

VlServicesFunctions& Native() { return VlServicesFunctions::Instance(); }

// One of the answers the library hands with a prompt: it is called at most once, however often
// the game calls it.
std::function<void()> AnswerOnce(VlRateAnswerCallback answer, const char* name) {
    // The flag is shared through a pointer because a std::function can be copied: all copies of
    // one answer see the same flag, and using one uses up the others.
    auto used = std::make_shared<std::atomic<bool>>(false);
    return [answer, used, name] {
        if (answer == nullptr) return;
        // The exchange sets the flag and tells its old value in one step, so of two simultaneous
        // calls just one goes on to the library.
        if (used->exchange(true)) {
            Debug::LogWarningFormat("[CApiRateImplementation] The prompt's {} answer was given already", name);
            return;
        }
        answer();
    };
}

// Queues a call of the delegate; nothing may escape into the library's thread.
template <class Call>
void QueueForManager(Call call) noexcept {
    // This function is noexcept, so an exception leaving it would end the process. Queuing can
    // throw, for example when memory runs out; the report is then lost and logged.
    try {
        CApiRateImplementation::Callbacks().AddEvent([call] {
            // The delegate is looked up when the queue runs, not when the report comes in. A
            // report therefore goes to the delegate current at that time, or nowhere if there is
            // none.
            if (IRateManagerDelegate* current = manager.Get()) call(*current);
        });
    } catch (...) {
        Debug::LogError("[CApiRateImplementation] A rate prompt report was dropped");
    }
}

}  // namespace

CallbackEvents& CApiRateImplementation::Callbacks() {
    // Never destroyed: the library may report while the process exits.
    static CallbackEvents* callbackEvents = new CallbackEvents();
    return *callbackEvents;
}

void CApiRateImplementation::StartWithDelegate(IRateManagerDelegate& rateDelegate) {
    (void)resetRegistered;
    // Stored before the library is started, so a report made during the start already has a
    // delegate to go to. A later call replaces the delegate for all instances, since it is shared
    // by the process.
    manager = Engine::Ref<IRateManagerDelegate>(&rateDelegate);
    if (auto loadHelper = Engine::Platform::VlPrimeFunctions::Instance().connectionLoadHelper.Get()) loadHelper();
    const std::optional<RateSettings> settings = rateDelegate.GetSettings();
    // Without settings the library is not started, though the delegate stays remembered.
    if (!settings) return;
    auto start = Native().rateStartWithDelegate.Get();
    if (start == nullptr) return;
    // With the library's own prompt the game is never asked to show one.
    const VlRatePopupBehaviourCallback behaviour = settings->WillUseNativePopup ? nullptr : &ShowRatePopupBehaviourNativeCallback;
    // The order of these arguments is the library's contract: limits first, then the four prompt
    // texts, then the callbacks, then the iOS flag as 1 or 0. The callbacks are static functions
    // because a plain C function pointer cannot carry an object.
    start(settings->QuestionLimitPerVersion, static_cast<double>(settings->MinimumActiveTimePerSession), settings->MinimumSessionStarts,
          static_cast<double>(settings->MinimumDaysInterval), settings->MinimumPositiveExperiences, settings->Texts.Title().c_str(),
          settings->Texts.Message().c_str(), settings->Texts.LaterButton().c_str(), settings->Texts.OkButton().c_str(),
          &PopupWillAppearNativeCallback, &PopupDidAppearNativeCallback, &PopupWillDisappearNativeCallback,
          &PopupDidDisappearNativeCallback, behaviour, settings->ShouldUseIOSNativePopup ? 1 : 0);
}

bool CApiRateImplementation::CanShowRatePopup() {
    auto call = Native().rateCanShowRatePopup.Get();
    // The null test must come first, as it keeps a missing entry point from being called. The
    // library answers with an integer, and any nonzero value counts as true.
    return call != nullptr && call() != 0;
}

bool CApiRateImplementation::ShowRatePopup() {
    auto call = Native().rateShowRatePopup.Get();
    return call != nullptr && call() != 0;
}

bool CApiRateImplementation::ShowRatePopupWithId(const std::string& identifier) {
    auto call = Native().rateShowRatePopupWithId.Get();
    return call != nullptr && call(identifier.c_str()) != 0;
}

void CApiRateImplementation::Disable() {
    if (auto call = Native().rateDisable.Get()) call();
}

void CApiRateImplementation::Enable() {
    if (auto call = Native().rateEnable.Get()) call();
}

void CApiRateImplementation::ExperienceCompleted() {
    if (auto call = Native().rateExperienceCompleted.Get()) call();
}

bool CApiRateImplementation::RequestIgnoreAppOnBackgroundOnce() {
    auto call = Native().rateRequestIgnoreAppOnBackgroundOnce.Get();
    return call != nullptr && call() != 0;
}

void CApiRateImplementation::SetLogsEnabled(bool logsEnabled) {
    if (auto call = Native().rateSetLogsEnabled.Get()) call(logsEnabled ? 1 : 0);
}

// Runs the delegate's code on the thread that calls Update. Because the queue is shared, the
// update of one instance also delivers reports that came in while another was active.
void CApiRateImplementation::Update() { Callbacks().TryInvokeEvents(); }

void CApiRateImplementation::PopupWillAppearNativeCallback() noexcept {
    // Captures nothing, as the delegate is passed in when the queue runs; the next three reports
    // work the same way.
    QueueForManager([](IRateManagerDelegate& current) { current.PopupWillAppearBehaviour(); });
}

void CApiRateImplementation::PopupDidAppearNativeCallback() noexcept {
    QueueForManager([](IRateManagerDelegate& current) { current.PopupDidAppearBehaviour(); });
}

void CApiRateImplementation::PopupWillDisappearNativeCallback() noexcept {
    QueueForManager([](IRateManagerDelegate& current) { current.PopupWillDisappearBehaviour(); });
}

void CApiRateImplementation::PopupDidDisappearNativeCallback() noexcept {
    QueueForManager([](IRateManagerDelegate& current) { current.PopupDidDisappearBehaviour(); });
}

void CApiRateImplementation::ShowRatePopupBehaviourNativeCallback(VlRateAnswerCallback rate, VlRateAnswerCallback cancel) noexcept {
    // The two answer pointers are copied into the closure, since the parameters are gone by the
    // time it runs. Each is wrapped separately with its own flag, so giving the rate answer does
    // not use up the cancel answer.
    QueueForManager([rate, cancel](IRateManagerDelegate& current) {
        current.ShowRatePopupBehaviour(AnswerOnce(rate, "rate"), AnswerOnce(cancel, "cancel"));
    });
}

}  // namespace Velmora::Services
