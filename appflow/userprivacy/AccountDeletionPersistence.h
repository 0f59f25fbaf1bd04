#pragma once

#include <optional>

#include "appflow/services/consent/UtcDateTime.h"

namespace Velmora::UserPrivacy {

// The deadline of a requested account deletion, kept in the preference store as the JSON text
// of an ISO 8601 UTC time with "Z" and compared with the UTC clock, so the time zone never
// matters. An unreadable entry counts as none (and is logged). Writes save the store at once.
// Main thread.
class AccountDeletionPersistence {
public:
    static constexpr const char* AccountDeletionDeadlineKey = "accountDeletionDeadlineKey";

    static bool TryGetDeadline(std::optional<Services::UtcDateTime>& deadline);
    static bool HasDeadline();
    static bool HasSurpassedDeadline();
    static void SaveDeadline(Services::UtcDateTime deadline);
    static void DeleteDeadline();
};

}  // namespace Velmora::UserPrivacy
