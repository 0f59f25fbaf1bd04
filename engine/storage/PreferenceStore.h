#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace Engine {

class Runtime;

// The preference values of one runtime (integers, floats, strings by key), kept in "prefs.json"
// in the persistent data folder. Loaded when the runtime first asks for it; written with
// AtomicFile on Save and when the application quits. A damaged file is logged and moved aside,
// never trusted and never overwritten. Main thread only; reach it through PlayerPrefs.
class PreferenceStore {
public:
    static constexpr std::string_view FileName = "prefs.json";

    explicit PreferenceStore(Runtime& runtime);
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;
    ~PreferenceStore();

    void SetInt(std::string_view key, int value);
    int GetInt(std::string_view key, int defaultValue) const;
    void SetFloat(std::string_view key, float value);
    float GetFloat(std::string_view key, float defaultValue) const;
    void SetString(std::string_view key, std::string value);
    std::string GetString(std::string_view key, std::string_view defaultValue) const;
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes the file when something changed since it was loaded or last written.
    void Save();

private:
    using Value = std::variant<int, float, std::string>;

    template <class T>
    T Get(std::string_view key, T defaultValue) const;
    void Set(std::string_view key, Value value);
    void Load();
    void KeepDamagedFileAside(const std::string& problem);

    Runtime& runtime;
    std::filesystem::path file;
    std::map<std::string, Value, std::less<>> values;
    bool changed = false;
    // Off when a file that could not be read could not be moved aside either: writing would
    // replace what it holds.
    bool writable = true;
};

}  // namespace Engine
