/*
 * Stores one deadline under a single preference key and reads it back. All reads go through
 * TryGetDeadline, so a missing, unreadable or minimum-date entry looks the same to HasDeadline and
 * HasSurpassedDeadline: no deadline.
 */
#include "appflow/userprivacy/AccountDeletionPersistence.h"

#include <chrono>
#include <exception>
#include <string>

#include "appflow/userprivacy/Logger.h"
#include "engine/json/RecordJson.h"
#include "engine/storage/PlayerPrefs.h"
#include "foundation/logging/Debug.h"

namespace Velmora::UserPrivacy {

namespace {

// The minimum date-time of the stored format: an entry holding it means no deadline.
constexpr Services::UtcDateTime MinimumDateTime{std::chrono::sys_days{std::chrono::year{1} / 1 / 1}.time_since_epoch()};

}  // namespace

bool AccountDeletionPersistence::TryGetDeadline(std::optional<Services::UtcDateTime>& deadline) {
    // Cleared first, so each false return leaves the caller with an empty optional.
    deadline.reset();
    const std::string stored = Engine::PlayerPrefs::GetString(AccountDeletionDeadlineKey, "");
    if (stored.empty()) {
        Logger::Log("Local account deletion deadline not found.");
        return false;
    }
    std::optional<Services::UtcDateTime> read;
    // A parse exception leaves read empty and so ends in the logged branch below.
    try {
        read = Services::ParseUtcDateTime(Engine::FromJson<std::string>(stored));
    } catch (const std::exception&) {
    }
    if (!read) {
        Debug::LogErrorFormat("[AccountDeletionPersistence] The stored deadline \"{}\" is unreadable and counts as none.", stored);
        return false;
    }
    if (*read == MinimumDateTime) {
        Logger::Log("Local account deletion deadline not valid. Considering it non-existing.");
        return false;
    }
    deadline = read;
    return true;
}

bool AccountDeletionPersistence::HasDeadline() {
    std::optional<Services::UtcDateTime> deadline;
    return TryGetDeadline(deadline);
}

bool AccountDeletionPersistence::HasSurpassedDeadline() {
    std::optional<Services::UtcDateTime> deadline;
    // The comparison is strict: a deadline of 12:00:00 is not yet surpassed at exactly 12:00:00.
    // The && keeps an empty optional from being dereferenced.
    return TryGetDeadline(deadline) && Services::UtcNow() > *deadline;
}

void AccountDeletionPersistence::SaveDeadline(Services::UtcDateTime deadline) {
    Logger::Log("Saving account deletion deadline: " + Services::FormatUtcDateTime(deadline));
    // The ISO text is wrapped as a JSON string; TryGetDeadline undoes the two steps in reverse
    // order.
    Engine::PlayerPrefs::SetString(AccountDeletionDeadlineKey, Engine::ToJson(Services::FormatUtcDateTime(deadline)));
    // Saved at once: a deadline that is lost with a crash would never warn or clean up.
    Engine::PlayerPrefs::Save();
}

// Also saved at once, as a cancelled deadline that came back after a crash could still trigger the
// local clean-up.
void AccountDeletionPersistence::DeleteDeadline() {
    Engine::PlayerPrefs::DeleteKey(AccountDeletionDeadlineKey);
    Engine::PlayerPrefs::Save();
}

}  // namespace Velmora::UserPrivacy
