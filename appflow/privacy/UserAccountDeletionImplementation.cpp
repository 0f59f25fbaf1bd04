/*
 * Makes the account-deletion hooks fail through one shared helper. The task-returning hooks are
 * plain functions, not coroutines, because their bodies hold no co_await or co_return. The
 * exception therefore leaves the call itself and no task is ever returned, so a caller has to
 * guard the call as well as the await.
 */
#include "appflow/privacy/UserAccountDeletionImplementation.h"

#include <stdexcept>

namespace Velmora::Privacy {

namespace {
// The noreturn mark lets the hooks that return a task end without a return statement.
[[noreturn]] void NotImplemented() { throw std::logic_error("not implemented"); }
}  // namespace

Engine::Task<void> UserAccountDeletionImplementation::ShowDeletionPopupAsync(SimpleCallback, SimpleCallback, Engine::CancellationToken) { NotImplemented(); }
Engine::Task<void> UserAccountDeletionImplementation::CloseDeletionPopupAsync(Engine::CancellationToken) { NotImplemented(); }
Engine::Task<void> UserAccountDeletionImplementation::ShowCancellationPopupAsync(std::optional<Services::UtcDateTime>, SimpleCallback,
                                                                                 Engine::CancellationToken) {
    NotImplemented();
}
Engine::Task<void> UserAccountDeletionImplementation::CloseCancellationPopupAsync(Engine::CancellationToken) { NotImplemented(); }
void UserAccountDeletionImplementation::ShowFailedRequest() { NotImplemented(); }
Engine::Task<void> UserAccountDeletionImplementation::StartAccountDeletionAsync(SimpleCallback, Engine::CancellationToken) { NotImplemented(); }
Engine::Task<void> UserAccountDeletionImplementation::CancelAccountDeletionAsync(Engine::CancellationToken) { NotImplemented(); }
// Throws like the rest, so no local data is removed here when a deadline has passed.
void UserAccountDeletionImplementation::OnAccountDeletionDeadlineSurpassed() { NotImplemented(); }
Engine::Task<void> UserAccountDeletionImplementation::ShowLoadingVisuals(Engine::CancellationToken) { NotImplemented(); }
Engine::Task<void> UserAccountDeletionImplementation::HideLoadingVisuals(Engine::CancellationToken) { NotImplemented(); }

}  // namespace Velmora::Privacy
