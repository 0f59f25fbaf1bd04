#include "engine/storage/PreferenceStore.h"

#include <cstdint>
#include <optional>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "engine/events/SubscriberKey.h"
#include "engine/json/JsonFloat.h"
#include "engine/log/Log.h"
#include "engine/storage/AtomicFile.h"

namespace Engine {

namespace {

using Json = nlohmann::ordered_json;

// The file is one object: key -> {"int": 1} | {"float": 0.5} | {"string": "text"}. The kind is
// stored with the value because a float 1.0 and an integer 1 read back differently.
Json Encode(const std::variant<int, float, std::string>& value) {
    Json entry = Json::object();
    if (const int* number = std::get_if<int>(&value)) {
        entry["int"] = *number;
    } else if (const float* real = std::get_if<float>(&value)) {
        entry["float"] = JsonFloat(*real);
    } else {
        entry["string"] = std::get<std::string>(value);
    }
    return entry;
}

std::optional<std::variant<int, float, std::string>> Decode(const Json& entry) {
    if (!entry.is_object() || entry.size() != 1) return std::nullopt;
    const std::string& kind = entry.begin().key();
    const Json& value = entry.begin().value();
    if (kind == "int" && value.is_number_integer()) {
        const bool fits = value.is_number_unsigned() ? std::in_range<int>(value.get<std::uint64_t>())
                                                     : std::in_range<int>(value.get<std::int64_t>());
        if (!fits) return std::nullopt;
        return static_cast<int>(value.get<std::int64_t>());
    }
    if (kind == "float" && value.is_number()) return static_cast<float>(value.get<double>());
    if (kind == "string" && value.is_string()) return value.get<std::string>();
    return std::nullopt;
}

}  // namespace

PreferenceStore::PreferenceStore(Runtime& runtime_) : runtime(runtime_) {
    const std::filesystem::path& folder = runtime.GetApplicationState().persistentDataPath;
    if (folder.empty()) {
        Log::Warning("[PlayerPrefs] No data folder is set; preferences are kept for this run only");
        writable = false;
    } else {
        file = folder / FileName;
        Load();
    }
    runtime.GetApplicationState().quittingEvent.Subscribe(SubscriberKey::Of(this), [this] { Save(); });
}

PreferenceStore::~PreferenceStore() { runtime.GetApplicationState().quittingEvent.Unsubscribe(SubscriberKey::Of(this)); }

void PreferenceStore::Load() {
    FileResult<std::string> read = AtomicFile::Read(file);
    if (read.IsNotFound()) return;
    if (!read) {
        // Nothing says the file is damaged: it stays for a later run that can read it.
        Log::Error("[PlayerPrefs] \"{}\" could not be read ({}); it is left as it is and preferences will not be saved "
                   "in this run",
                   file.string(), read.Error());
        writable = false;
        return;
    }
    const Json document = Json::parse(read.Value(), nullptr, false);
    if (document.is_discarded() || !document.is_object()) {
        KeepDamagedFileAside(document.is_discarded() ? "it is not valid JSON" : "it is not a JSON object");
        return;
    }
    std::map<std::string, Value, std::less<>> loaded;
    for (const auto& [key, entry] : document.items()) {
        std::optional<Value> value = Decode(entry);
        if (!value) {
            KeepDamagedFileAside("the value of \"" + key + "\" is malformed");
            return;
        }
        loaded.emplace(key, std::move(*value));
    }
    values = std::move(loaded);
}

void PreferenceStore::KeepDamagedFileAside(const std::string& problem) {
    FileResult<std::filesystem::path> aside = AtomicFile::KeepAside(file);
    if (aside) {
        Log::Error("[PlayerPrefs] \"{}\" is damaged ({}); kept aside as \"{}\", starting with no preferences",
                   file.string(), problem, aside.Value().string());
    } else {
        Log::Error("[PlayerPrefs] \"{}\" is damaged ({}) and {}; preferences will not be saved in this run",
                   file.string(), problem, aside.Error());
        writable = false;
    }
}

template <class T>
T PreferenceStore::Get(std::string_view key, T defaultValue) const {
    const auto found = values.find(key);
    if (found == values.end()) return defaultValue;
    const T* typed = std::get_if<T>(&found->second);
    return typed != nullptr ? *typed : defaultValue;
}

void PreferenceStore::Set(std::string_view key, Value value) {
    const auto found = values.find(key);
    if (found == values.end()) {
        values.emplace(std::string(key), std::move(value));
    } else if (found->second != value) {
        found->second = std::move(value);
    } else {
        return;
    }
    changed = true;
}

void PreferenceStore::SetInt(std::string_view key, int value) { Set(key, value); }
int PreferenceStore::GetInt(std::string_view key, int defaultValue) const { return Get<int>(key, defaultValue); }
void PreferenceStore::SetFloat(std::string_view key, float value) { Set(key, value); }
float PreferenceStore::GetFloat(std::string_view key, float defaultValue) const { return Get<float>(key, defaultValue); }
void PreferenceStore::SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }
std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
    return Get<std::string>(key, std::string(defaultValue));
}
bool PreferenceStore::HasKey(std::string_view key) const { return values.find(key) != values.end(); }

void PreferenceStore::DeleteKey(std::string_view key) {
    const auto found = values.find(key);
    if (found == values.end()) return;
    values.erase(found);
    changed = true;
}

void PreferenceStore::DeleteAll() {
    if (values.empty()) return;
    values.clear();
    changed = true;
}

void PreferenceStore::Save() {
    if (!changed || !writable) return;
    Json document = Json::object();
    for (const auto& [key, value] : values) document[key] = Encode(value);
    const std::string text = document.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
    FileResult<std::size_t> written = AtomicFile::Write(file, text);
    if (!written) {
        Log::Error("[PlayerPrefs] Preferences were not saved: {}", written.Error());
        return;
    }
    changed = false;
}

}  // namespace Engine
