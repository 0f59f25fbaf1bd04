#pragma once

#include <memory>
#include <optional>

#include "appflow/services/consent/GDPR.h"
#include "appflow/userprivacy/IUserAccountDeletionImplementation.h"
#include "engine/tasks/Task.h"

namespace Velmora::UserPrivacy {

// The player's account-deletion requests to the consent service (forget user, its status, its
// cancellation, each limited to 2 s of game time) and the game's deletion screens. A hook that
// fails (this game's throw "not implemented") is caught and logged, and its path reports a
// failure to its caller. Main thread.
class AccountDeletion : public std::enable_shared_from_this<AccountDeletion> {
public:
    static constexpr double FitchwellRequestTimeout = 2.0;

    explicit AccountDeletion(std::shared_ptr<IUserAccountDeletionImplementation> userAccountDeletionImplementation);

    double GracePeriodDays() const;

    // Yields whether a deadline was found; false when a hook failed.
    Engine::Task<bool> ShowAccountDeletionOrCancellationPopup(bool allowDeletionRequestPopup, bool allowCancellationRequestPopup);
    Engine::Task<bool> ShowAccountDeletionWarningPopupIfScheduled();
    void StartAccountDeletion();
    void CancelAccountDeletion();
    Engine::Task<std::optional<Services::UtcDateTime>> FetchForgetUserStatusAsync();
    void CleanLocalUserIfAccountDeletionDeadlineSurpassed();

private:
    Engine::Task<void> StartAccountDeletionAsync();
    Engine::Task<void> CancelAccountDeletionAsync();
    Engine::Task<bool> ShowPopup(bool allowDeletionRequestPopup, bool allowCancellationRequestPopup);

    std::shared_ptr<IUserAccountDeletionImplementation> userAccountDeletionImplementation;
    std::optional<Services::UtcDateTime> temporaryCachedDeadline;
};

}  // namespace Velmora::UserPrivacy
