#pragma once

#include <string>
#include <string_view>

namespace Engine {

// The engine's preference store: small values by key that survive restarts once saved
// (explicitly with Save, or when the application quits). A key holds one value of one kind;
// reading it as another kind gives the default. Main thread only; each runtime has its own
// store, loaded from its data folder on first use.
class PlayerPrefs {
public:
    static void SetInt(std::string_view key, int value);
    static int GetInt(std::string_view key, int defaultValue = 0);
    static void SetFloat(std::string_view key, float value);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static void SetString(std::string_view key, std::string value);
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    static void Save();
};

}  // namespace Engine
