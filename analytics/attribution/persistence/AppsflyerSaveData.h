#pragma once

#include <optional>
#include <string>

#include "analytics/attribution/persistence/AppsflyerEventData.h"

namespace Velmora::Persistence {

// Which once-only attribution events were sent, and the play time counted toward the session
// event, as kept in the preference "AF_SAVEDATA".
class AppsflyerSaveData {
public:
    AppsflyerEventData& TutorialCompletedEventData() { return tutorialCompletedEventData; }
    const AppsflyerEventData& TutorialCompletedEventData() const { return tutorialCompletedEventData; }
    AppsflyerEventData& LoginEventDataEventData() { return loginEventData; }
    const AppsflyerEventData& LoginEventDataEventData() const { return loginEventData; }
    AppsflyerEventData& SessionDuration4500EventData() { return sessionDuration4500EventData; }
    const AppsflyerEventData& SessionDuration4500EventData() const { return sessionDuration4500EventData; }
    int TotalSessionInSeconds() const { return totalSessionInSeconds; }
    void AddSecondsToSession(int seconds) { totalSessionInSeconds += seconds; }

    // Compact JSON, members in the stored order:
    // {"TutorialCompletedEventData":{"IsSent":false},"LoginEventDataEventData":{"IsSent":true},
    //  "SessionDuration4500EventData":{"IsSent":false},"TotalSessionInSeconds":120}
    std::string ToJson() const;
    // A member that is absent keeps the fresh record's value. Nothing, with why in error, for
    // text that is not such a record (not JSON, not an object, a member of the wrong kind).
    [[nodiscard]] static std::optional<AppsflyerSaveData> FromJson(const std::string& text, std::string& error);

private:
    AppsflyerEventData tutorialCompletedEventData;
    AppsflyerEventData loginEventData;
    AppsflyerEventData sessionDuration4500EventData;
    int totalSessionInSeconds = 0;
};

}  // namespace Velmora::Persistence
