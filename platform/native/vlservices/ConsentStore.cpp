#include "platform/native/vlservices/ConsentStore.h"

#include <filesystem>
#include <fstream>
#include <mutex>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/native/common/LibraryConfiguration.h"

namespace Engine::Platform::Native {

namespace {

// A new player: the privacy policy accepted with the install, targeted ads not yet asked.
ConsentStore::State NewPlayerState() {
    ConsentStore::State state;
    state.consents = {{0, 3, 0, 1, 0, 0}, {1, 2, 1, 0, 0, 0}};
    state.policies = {"Desktop_Policy_vlservices"};
    return state;
}

std::filesystem::path StorePath() {
    const std::string folder = LibraryConfiguration::DataFolder();
    if (folder.empty()) throw std::runtime_error("no data folder is configured");
    return std::filesystem::path(folder) / ConsentStore::FileName;
}

ConsentStore::State Parse(const nlohmann::json& json) {
    ConsentStore::State state;
    for (const nlohmann::json& record : json.at("consents")) {
        state.consents.push_back({record.at("type").get<int32_t>(), record.at("state").get<int32_t>(),
                                  record.at("shouldAskConsent").get<bool>() ? 1 : 0, record.at("consentIsGiven").get<bool>() ? 1 : 0,
                                  record.at("readOnly").get<bool>() ? 1 : 0, record.at("consentPopupType").get<int32_t>()});
    }
    for (const nlohmann::json& policy : json.at("policies")) state.policies.push_back(policy.get<std::string>());
    if (json.contains("forgetDeadline") && !json.at("forgetDeadline").is_null()) state.forgetDeadline = json.at("forgetDeadline").get<int64_t>();
    return state;
}

std::mutex& StoreMutex() {
    static auto* mutex = new std::mutex();
    return *mutex;
}

}  // namespace

ConsentStore::State ConsentStore::Load() {
    const std::filesystem::path path = StorePath();
    std::lock_guard lock(StoreMutex());
    std::ifstream file(path);
    if (!file) return NewPlayerState();
    try {
        return Parse(nlohmann::json::parse(file));
    } catch (const std::exception& error) {
        LibraryConfiguration::Log(VL_LOG_ERROR, path.string() + " is unreadable (" + error.what() + "); answering a new player's state");
        return NewPlayerState();
    }
}

void ConsentStore::Save(const State& state) {
    nlohmann::json json;
    json["consents"] = nlohmann::json::array();
    for (const VlMarshaledConsentData& record : state.consents) {
        json["consents"].push_back({{"type", record.type},
                                    {"state", record.state},
                                    {"shouldAskConsent", record.shouldAskConsent != 0},
                                    {"consentIsGiven", record.consentIsGiven != 0},
                                    {"readOnly", record.readOnly != 0},
                                    {"consentPopupType", record.consentPopupType}});
    }
    json["policies"] = state.policies;
    json["forgetDeadline"] = state.forgetDeadline ? nlohmann::json(*state.forgetDeadline) : nlohmann::json(nullptr);

    const std::filesystem::path path = StorePath();
    std::filesystem::path temporary = path;
    temporary += ".tmp";
    std::lock_guard lock(StoreMutex());
    {
        std::ofstream file(temporary, std::ios::trunc);
        file << json.dump(2);
        file.flush();
        if (!file) throw std::runtime_error("could not write " + temporary.string());
    }
    std::filesystem::rename(temporary, path);
}

}  // namespace Engine::Platform::Native
