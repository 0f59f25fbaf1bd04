/*
 * Converts the record of sent attribution events to and from JSON text. Reading fills a fresh
 * record and returns it only when the members that are present have the right kind; the first
 * wrong one sets error and nothing is returned. A missing member is accepted, so text written with
 * fewer members still loads.
 */
#include "analytics/attribution/persistence/AppsflyerSaveData.h"

#include <limits>
#include <nlohmann/json.hpp>

namespace Velmora::Persistence {

namespace {

using Json = nlohmann::ordered_json;

// These names are the stored format. A renamed key would be read as absent in existing data, and
// its event would count as not sent again.
constexpr const char* TutorialKey = "TutorialCompletedEventData";
constexpr const char* LoginKey = "LoginEventDataEventData";
constexpr const char* SessionKey = "SessionDuration4500EventData";
constexpr const char* TotalKey = "TotalSessionInSeconds";
constexpr const char* IsSentKey = "IsSent";

Json EventJson(const AppsflyerEventData& data) { return Json{{IsSentKey, data.IsSent()}}; }

// False when the member is there but is not an event record.
bool ReadEvent(const Json& record, const char* key, AppsflyerEventData& data, std::string& error) {
    const auto member = record.find(key);
    if (member == record.end()) return true;
    if (!member->is_object()) {
        error = std::string("\"") + key + "\" is not an object";
        return false;
    }
    const auto isSent = member->find(IsSentKey);
    if (isSent == member->end()) return true;
    if (!isSent->is_boolean()) {
        error = std::string("\"") + key + "." + IsSentKey + "\" is not true or false";
        return false;
    }
    if (isSent->get<bool>()) data.MarkAsSent();
    return true;
}

}  // namespace

std::string AppsflyerSaveData::ToJson() const {
    Json record;
    record[TutorialKey] = EventJson(tutorialCompletedEventData);
    record[LoginKey] = EventJson(loginEventData);
    record[SessionKey] = EventJson(sessionDuration4500EventData);
    record[TotalKey] = totalSessionInSeconds;
    return record.dump();
}

std::optional<AppsflyerSaveData> AppsflyerSaveData::FromJson(const std::string& text, std::string& error) {
    // With false as the third argument, a syntax error gives a discarded value instead of an
    // exception.
    const Json record = Json::parse(text, nullptr, false);
    if (record.is_discarded() || !record.is_object()) {
        error = "not a JSON object";
        return std::nullopt;
    }
    AppsflyerSaveData data;
    if (!ReadEvent(record, TutorialKey, data.tutorialCompletedEventData, error) || !ReadEvent(record, LoginKey, data.loginEventData, error) ||
        !ReadEvent(record, SessionKey, data.sessionDuration4500EventData, error))
        return std::nullopt;
    if (const auto total = record.find(TotalKey); total != record.end()) {
        // Kind and range are checked before get<int>, which would narrow silently: 3000000000 is
        // refused, and so is 120.0, which is not held as an integer.
        if (!total->is_number_integer() || *total < std::numeric_limits<int>::min() || *total > std::numeric_limits<int>::max()) {
            error = std::string("\"") + TotalKey + "\" is not a 32-bit whole number";
            return std::nullopt;
        }
        data.totalSessionInSeconds = total->get<int>();
    }
    return data;
}

}  // namespace Velmora::Persistence
