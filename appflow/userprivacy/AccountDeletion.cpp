/*
 * Runs the deletion, cancellation and status requests against the consent service and drives the
 * game's screens from the answers. Each request goes through Ask, which turns the listener's
 * callback or the time limit into an optional. An accepted deletion puts its deadline both in
 * memory and in the persistent store, and an accepted cancellation clears both. The popup's
 * callbacks lead back into StartAccountDeletion and CancelAccountDeletion, which start coroutines
 * that nobody awaits, so those catch and log failures of their hooks themselves.
 */
#include "appflow/userprivacy/AccountDeletion.h"

#include <chrono>
#include <exception>
#include <utility>

#include "appflow/userprivacy/AccountDeletionPersistence.h"
#include "appflow/userprivacy/TaskUtils.h"
#include "engine/tasks/TaskCancelledException.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "foundation/logging/Debug.h"

namespace Velmora::UserPrivacy {

namespace {

using Services::GDPR;
using Services::UtcDateTime;

// An exception_ptr can't be inspected directly, so it is rethrown here to get at the message;
// anything not derived from std::exception is logged without one.
void LogHookFailure(const char* step, const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& exception) {
        Debug::LogErrorFormat("[AccountDeletion] {} failed: {}", step, exception.what());
    } catch (...) {
        Debug::LogErrorFormat("[AccountDeletion] {} failed.", step);
    }
}

// A request's answer, or none when the time limit came first. The listener only completes the
// source, so it is safe on whatever thread the service answers; the answer is acted on here, on
// the main thread.
template <class Result, class Event, class Request>
Engine::Task<std::optional<Result>> Ask(Event& listeners, Request request) {
    Engine::TaskCompletionSource<Result> source;
    TaskUtils::Timeout(source, AccountDeletion::FitchwellRequestTimeout);
    // The key comes from this call's own source, so overlapping requests keep separate
    // subscriptions.
    const auto key = Engine::SubscriberKey::Of(&source);
    // Subscribed before the request goes out, so an answer given during request() itself is not
    // missed. The lambda holds its own copy of the source and packs however many arguments the
    // event passes into one Result, such as the result and date of a status answer into a pair.
    listeners.Subscribe(key, [source](auto... answer) mutable { source.TrySetResult(Result(answer...)); });
    request();
    std::optional<Result> answer;
    try {
        answer = co_await source.GetTask();
    } catch (const Engine::TaskCancelledException&) {
    }
    // Reached after an answer and after a timeout alike, because the cancellation is caught above.
    listeners.Unsubscribe(key);
    co_return answer;
}

}  // namespace

AccountDeletion::AccountDeletion(std::shared_ptr<IUserAccountDeletionImplementation> implementation)
    : userAccountDeletionImplementation(std::move(implementation)) {}

double AccountDeletion::GracePeriodDays() const { return static_cast<double>(userAccountDeletionImplementation->GracePeriodDays()); }

Engine::Task<bool> AccountDeletion::ShowAccountDeletionOrCancellationPopup(bool allowDeletionRequestPopup, bool allowCancellationRequestPopup) {
    try {
        // Awaited inside the try: handing the task back without awaiting it would let a hook's
        // exception pass this handler.
        co_return co_await ShowPopup(allowDeletionRequestPopup, allowCancellationRequestPopup);
    } catch (...) {
        LogHookFailure("Showing the account deletion popup", std::current_exception());
        co_return false;
    }
}

Engine::Task<bool> AccountDeletion::ShowPopup(bool allowDeletionRequestPopup, bool allowCancellationRequestPopup) {
    // Holds the object alive across the suspensions below, which requires that it is owned by a
    // shared_ptr.
    const auto self = shared_from_this();
    co_await userAccountDeletionImplementation->ShowLoadingVisuals({});
    std::optional<UtcDateTime> deadline = co_await FetchForgetUserStatusAsync();
    // The service's date takes precedence; the one remembered from this object's own accepted
    // request fills in when the fetch yields none, for example because it timed out.
    if (!deadline && temporaryCachedDeadline) deadline = temporaryCachedDeadline;
    co_await userAccountDeletionImplementation->HideLoadingVisuals({});
    // The popups are not awaited and may outlast this coroutine, so their callbacks hold the
    // object weakly and do nothing once it is gone.
    std::weak_ptr<AccountDeletion> weak = weak_from_this();
    // The flags only decide what is shown, not what is returned: with a deadline and flags (true,
    // false) no popup opens, yet the result is true.
    if (deadline) {
        if (allowCancellationRequestPopup) {
            userAccountDeletionImplementation->ShowCancellationPopupAsync(deadline, [weak] {
                if (auto alive = weak.lock()) alive->CancelAccountDeletion();
            }, {}).Forget();
        }
    } else if (allowDeletionRequestPopup) {
        userAccountDeletionImplementation->ShowDeletionPopupAsync([weak] {
            if (auto alive = weak.lock()) alive->StartAccountDeletion();
        }, [weak] {
            if (auto alive = weak.lock()) alive->CancelAccountDeletion();
        }, {}).Forget();
    }
    co_return deadline.has_value();
}

// Without a stored deadline this returns without asking the service. True means that one was
// stored at the start, not that a popup appeared: the service may answer that nothing is
// scheduled.
Engine::Task<bool> AccountDeletion::ShowAccountDeletionWarningPopupIfScheduled() {
    if (!AccountDeletionPersistence::HasDeadline()) co_return false;
    co_await ShowAccountDeletionOrCancellationPopup(false, true);
    co_return true;
}

void AccountDeletion::StartAccountDeletion() { StartAccountDeletionAsync().Forget(); }

Engine::Task<void> AccountDeletion::StartAccountDeletionAsync() {
    const auto self = shared_from_this();
    try {
        co_await userAccountDeletionImplementation->CloseDeletionPopupAsync({});
        const std::optional<GDPR::ForgetUserResult> result =
            co_await Ask<GDPR::ForgetUserResult>(GDPR::ForgetUserResponseListeners, [] { GDPR::ForgetUser(); });
        // An empty optional compares unequal to every result, so a timeout counts as a failure
        // here and also sends the cancellation, whose answer is not awaited.
        if (result != GDPR::ForgetUserResult::ForgetUserResultSuccess) {
            // A deletion that is already scheduled must not be cancelled by this failure.
            if (result != GDPR::ForgetUserResult::ForgetUserResultAlreadyScheduledError) GDPR::CancelForgetUser();
            userAccountDeletionImplementation->ShowFailedRequest();
            co_return;
        }
        // Days become whole seconds: 30 days give 30 * 86400 = 2592000 s.
        const auto grace = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::duration<double, std::ratio<86400>>(GracePeriodDays()));
        const UtcDateTime deadline = Services::UtcNow() + grace;
        // While this is set, a "not scheduled" answer in FetchForgetUserStatusAsync leaves the
        // stored deadline alone.
        temporaryCachedDeadline = deadline;
        AccountDeletionPersistence::SaveDeadline(deadline);
        userAccountDeletionImplementation->StartAccountDeletionAsync([weak = weak_from_this()] {
            if (auto alive = weak.lock()) alive->CancelAccountDeletion();
        }, {}).Forget();
    } catch (...) {
        LogHookFailure("The account deletion request", std::current_exception());
    }
}

void AccountDeletion::CancelAccountDeletion() { CancelAccountDeletionAsync().Forget(); }

Engine::Task<void> AccountDeletion::CancelAccountDeletionAsync() {
    const auto self = shared_from_this();
    try {
        const std::optional<GDPR::CancelForgetUserResult> result =
            co_await Ask<GDPR::CancelForgetUserResult>(GDPR::CancelForgetUserResponseListeners, [] { GDPR::CancelForgetUser(); });
        // A timeout lands here too. Both copies of the deadline stay, since the deletion has not
        // been confirmed as withdrawn.
        if (result != GDPR::CancelForgetUserResult::CancelForgetUserResultSuccess) {
            userAccountDeletionImplementation->ShowFailedRequest();
            co_return;
        }
        temporaryCachedDeadline.reset();
        AccountDeletionPersistence::DeleteDeadline();
        userAccountDeletionImplementation->CancelAccountDeletionAsync({}).Forget();
    } catch (...) {
        LogHookFailure("The account deletion cancellation", std::current_exception());
    }
}

// An empty result can mean a timeout, an error answer or nothing scheduled; callers can't tell
// these apart.
Engine::Task<std::optional<UtcDateTime>> AccountDeletion::FetchForgetUserStatusAsync() {
    const auto self = shared_from_this();
    using Status = std::pair<GDPR::FetchForgetStatusResult, UtcDateTime>;
    const std::optional<Status> status = co_await Ask<Status>(GDPR::ForgetStatusResponseListeners, [] { GDPR::FetchForgetStatus(); });
    if (!status) co_return std::nullopt;
    if (status->first == GDPR::FetchForgetStatusResult::ForgetScheduled) {
        // The service's date overwrites the locally computed one in the store.
        AccountDeletionPersistence::SaveDeadline(status->second);
        co_return status->second;
    }
    // Only the service's word that nothing is scheduled clears the stored deadline: an error
    // answer says nothing about it.
    if (status->first == GDPR::FetchForgetStatusResult::ForgetNotScheduled && !temporaryCachedDeadline &&
        AccountDeletionPersistence::HasDeadline()) {
        AccountDeletionPersistence::DeleteDeadline();
    }
    co_return std::nullopt;
}

void AccountDeletion::CleanLocalUserIfAccountDeletionDeadlineSurpassed() {
    if (!AccountDeletionPersistence::HasSurpassedDeadline()) return;
    // Removed before the hook runs, so a hook that throws is not called again for the same
    // deadline.
    AccountDeletionPersistence::DeleteDeadline();
    try {
        userAccountDeletionImplementation->OnAccountDeletionDeadlineSurpassed();
    } catch (...) {
        LogHookFailure("Removing the local player data", std::current_exception());
    }
}

}  // namespace Velmora::UserPrivacy
