/*
 * Saves the event queue as one JSON array and rebuilds it from there. Write replaces the whole
 * file with the events it is given, so the caller passes the full queue and not just additions.
 * Read restores the stored members, recomputes the brace index, which is not stored, and looks the
 * environment's keys up again from its name. Failures of both are logged rather than thrown on:
 * Write reports file errors by its result, Read by returning fewer events.
 */
#include "analytics/client/QuennelQueueFile.h"

#include <exception>
#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "analytics/environments/EnvironmentsDefinition.h"
#include "analytics/logging/QuennelLogger.h"
#include "engine/storage/AtomicFile.h"

namespace Velmora {

namespace {

// Tries the environment name first, then the older key members in the listed order, and falls back
// to current. A name that is present but unknown goes straight to current without looking at the
// older members.
EnvironmentProperties EnvironmentOf(const nlohmann::ordered_json& element, const EnvironmentProperties& current) {
    if (const auto name = element.find("environment"); name != element.end() && name->is_string()) {
        if (auto found = QuennelEvents::EnvironmentsDefinition::GetEnvironmentProperties(name->get<std::string>())) return *found;
        return current;
    }
    // An earlier version kept the keys themselves; only the environment they name is taken.
    for (const char* member : {"apiKey", "ApiKey", "environmentProperties"}) {
        const auto legacy = element.find(member);
        if (legacy == element.end()) continue;
        // The older member is either the key text itself or an object holding it under "ApiKey".
        // An object without that entry yields null, which fails the string test, so the next
        // member is tried.
        const nlohmann::ordered_json& key = legacy->is_object() ? legacy->value("ApiKey", nlohmann::ordered_json()) : *legacy;
        if (key.is_string()) {
            if (auto found = QuennelEvents::EnvironmentsDefinition::FindByApiKey(key.get<std::string>())) return *found;
        }
    }
    return current;
}

}  // namespace

bool QuennelQueueFile::Write(const std::filesystem::path& path, const std::vector<QuennelEvent>& events, QuennelLogger& logger) {
    logger.Info("Serializing events to " + path.string());
    nlohmann::ordered_json array = nlohmann::ordered_json::array();
    for (const QuennelEvent& event : events) {
        // A list made up of pairs that start with a string becomes a JSON object, so each event is
        // stored as an object and the array keeps the queue order.
        array.push_back({{"globalParametersJson", event.globalParametersJson},
                         {"type", event.type},
                         {"json", event.json},
                         {"environment", event.environment.Name},
                         {"timeCreated", event.timeCreated}});
    }
    const Engine::FileResult<std::size_t> written = Engine::AtomicFile::Write(path, array.dump());
    if (!written) {
        logger.Error("Wasn't able to serialize the events: " + written.Error());
        return false;
    }
    logger.Info(fmt::format("{} events serialized", events.size()));
    return true;
}

std::vector<QuennelEvent> QuennelQueueFile::Read(const std::filesystem::path& path, const EnvironmentProperties& current, bool firstRunOnDevice,
                                                 QuennelLogger& logger) {
    logger.Info("Deserializing events from " + path.string());
    std::vector<QuennelEvent> events;
    const Engine::FileResult<std::string> file = Engine::AtomicFile::Read(path);
    // A missing file is normal on a device's first run, so it is reported only on later ones.
    if (file.IsNotFound()) {
        if (!firstRunOnDevice) logger.Warning("Failed to deserialize: File not found at " + path.string());
        return events;
    }
    try {
        // Other read errors are thrown so that they share the handler below with parse errors.
        if (!file) throw std::runtime_error(file.Error());
        const nlohmann::ordered_json root = nlohmann::ordered_json::parse(file.Value());
        if (root.is_array()) {
            for (const nlohmann::ordered_json& element : root) {
                QuennelEvent event;
                // at and get throw on a missing member or a wrong type. The event is appended only
                // after all of them have succeeded, so no half-filled event enters the result.
                event.globalParametersJson = element.at("globalParametersJson").get<std::string>();
                event.type = element.at("type").get<std::string>();
                event.json = element.at("json").get<std::string>();
                event.timeCreated = element.at("timeCreated").get<std::int64_t>();
                const std::size_t brace = event.json.find('{');
                // Text starting with two spaces before its brace gives 2; text without a brace
                // gives 0. Build relies on this index to find where the members start.
                event.brace = brace == std::string::npos ? 0 : static_cast<std::int32_t>(brace);
                event.environment = EnvironmentOf(element, current);
                events.push_back(std::move(event));
            }
        }
    } catch (const std::exception& failure) {
        logger.Error(fmt::format("Error deserializing events: {}", failure.what()));
    }
    return events;
}

}  // namespace Velmora
