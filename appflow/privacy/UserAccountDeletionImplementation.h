/*
 * Declares the game's side of the account-deletion interface, where the grace period is the one
 * hook that gives an answer. The other parameters are unnamed because the definitions never read
 * them.
 */
#pragma once

#include "appflow/userprivacy/IUserAccountDeletionImplementation.h"

namespace Velmora::Privacy {

// This game offers no account deletion: every hook but the grace period throws
// std::logic_error("not implemented"); the library catches and logs it.
class UserAccountDeletionImplementation final : public UserPrivacy::IUserAccountDeletionImplementation {
public:
    // Answers without throwing, so reading the period needs no catch.
    int32_t GracePeriodDays() const override { return 0; }
    // Neither callback is ever called, so a caller must not wait for one to learn how the popup
    // ended.
    Engine::Task<void> ShowDeletionPopupAsync(SimpleCallback, SimpleCallback, Engine::CancellationToken) override;
    Engine::Task<void> CloseDeletionPopupAsync(Engine::CancellationToken) override;
    Engine::Task<void> ShowCancellationPopupAsync(std::optional<Services::UtcDateTime>, SimpleCallback, Engine::CancellationToken) override;
    Engine::Task<void> CloseCancellationPopupAsync(Engine::CancellationToken) override;
    void ShowFailedRequest() override;
    Engine::Task<void> StartAccountDeletionAsync(SimpleCallback, Engine::CancellationToken) override;
    Engine::Task<void> CancelAccountDeletionAsync(Engine::CancellationToken) override;
    void OnAccountDeletionDeadlineSurpassed() override;
    Engine::Task<void> ShowLoadingVisuals(Engine::CancellationToken) override;
    Engine::Task<void> HideLoadingVisuals(Engine::CancellationToken) override;
};

}  // namespace Velmora::Privacy
