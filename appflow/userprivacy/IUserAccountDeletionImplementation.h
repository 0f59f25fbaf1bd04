#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "appflow/services/consent/UtcDateTime.h"
#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/Task.h"

namespace Velmora::UserPrivacy {

// The game's account-deletion screens and reactions. Called on the main thread; the library
// passes the default token.
class IUserAccountDeletionImplementation {
public:
    using SimpleCallback = std::function<void()>;

    virtual ~IUserAccountDeletionImplementation() = default;
    // Days between a deletion request and the deletion.
    virtual int32_t GracePeriodDays() const = 0;
    virtual Engine::Task<void> ShowDeletionPopupAsync(SimpleCallback deletionCallback, SimpleCallback cancelDeletionCallback,
                                                      Engine::CancellationToken token) = 0;
    virtual Engine::Task<void> CloseDeletionPopupAsync(Engine::CancellationToken token) = 0;
    virtual Engine::Task<void> ShowCancellationPopupAsync(std::optional<Services::UtcDateTime> forgetTime, SimpleCallback cancelDeletionCallback,
                                                          Engine::CancellationToken token) = 0;
    virtual Engine::Task<void> CloseCancellationPopupAsync(Engine::CancellationToken token) = 0;
    virtual void ShowFailedRequest() = 0;
    virtual Engine::Task<void> StartAccountDeletionAsync(SimpleCallback cancelDeletionCallback, Engine::CancellationToken token) = 0;
    virtual Engine::Task<void> CancelAccountDeletionAsync(Engine::CancellationToken token) = 0;
    // The stored deadline has passed: the game removes the local player data.
    virtual void OnAccountDeletionDeadlineSurpassed() = 0;
    virtual Engine::Task<void> ShowLoadingVisuals(Engine::CancellationToken token) = 0;
    virtual Engine::Task<void> HideLoadingVisuals(Engine::CancellationToken token) = 0;
};

}  // namespace Velmora::UserPrivacy
