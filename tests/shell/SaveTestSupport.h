#pragma once

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/log/Log.h"
#include "engine/storage/AtomicFile.h"
#include "shell/save/GlobalSaveSnapshot.h"
#include "shell/save/GlobalSaveStream.h"
#include "shell/save/ISaveObject.h"
#include "tests/support/TestDataFolder.h"

namespace SaveTest {

// A record of the progression kind, keyed by its type.
struct ProgressRecord final : Velmora::BlockGame::ISaveObject {
    static constexpr std::string_view TypeFullName = "Velmora.Progression.GameProgressionData";
    int MaxChapterIndex = 0;
    int MaxBattleIndex = 0;
    void Flush() override {}
    template <class V>
    void VisitFields(V& v) {
        v("MaxChapterIndex", MaxChapterIndex);
        v("MaxBattleIndex", MaxBattleIndex);
    }
};

// A record whose Flush copies live state into its stored field, as the audio record does.
struct CounterRecord final : Velmora::BlockGame::ISaveObject {
    static constexpr std::string_view TypeFullName = "Velmora.Tests.CounterRecord";
    int Value = 7;
    std::string Text = "fresh";
    int live = 7;  // not stored
    void Flush() override { Value = live; }
    template <class V>
    void VisitFields(V& v) {
        v("Value", Value);
        v("Text", Text);
    }
};

inline std::filesystem::path SavePath() { return Stonewake::Testing::TestDataFolder() / "save"; }

inline std::string ReadBytes(const std::filesystem::path& path) {
    auto read = Engine::AtomicFile::Read(path);
    return read ? read.Value() : std::string();
}

inline void WriteBytes(const std::filesystem::path& path, std::string_view bytes) {
    if (!Engine::AtomicFile::Write(path, bytes)) throw std::runtime_error("test could not write " + path.string());
}

inline std::string Encode(const Velmora::BlockGame::GlobalSaveSnapshot& snapshot) {
    const auto bytes = Velmora::BlockGame::EncodeGlobalSave(snapshot);
    return std::string(bytes.begin(), bytes.end());
}

inline Velmora::BlockGame::GlobalSaveSnapshot Decode(const std::string& bytes) {
    return Velmora::BlockGame::DecodeGlobalSave(
        std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

inline Velmora::BlockGame::GlobalSaveSnapshot ReadSaveFile() { return Decode(ReadBytes(SavePath())); }

// The stored text of a key in the file's array, if the key is there.
inline std::optional<std::string> EntryText(const Velmora::BlockGame::GlobalSaveSnapshot& save, std::int32_t key) {
    for (const auto& entry : save.SaveObjects) {
        if (entry.Hash == key) return entry.Json.value_or("null");
    }
    return std::nullopt;
}

// A store file holding the given entries, all with Restored set as a saving run leaves them.
inline Velmora::BlockGame::GlobalSaveSnapshot StoreOf(std::vector<Velmora::BlockGame::SavedEntrySnapshot> entries) {
    Velmora::BlockGame::GlobalSaveSnapshot save;
    save.SaveObjects = std::move(entries);
    for (std::size_t i = 0; i < save.SaveObjects.size(); ++i) save.ListItems.push_back(i);
    save.ListCapacity = save.SaveObjects.size();
    return save;
}

// Collects what the engine log carries while it lives (any thread).
class LogLines {
public:
    LogLines() {
        id = Engine::Log::AddListener([this](Engine::LogLevel level, const std::string& line) {
            std::lock_guard lock(mutex);
            lines.push_back({level, line});
        });
    }

    int Count(Engine::LogLevel level, std::string_view fragment) const {
        std::lock_guard lock(mutex);
        int count = 0;
        for (const auto& [lineLevel, line] : lines) count += lineLevel == level && line.find(fragment) != std::string::npos;
        return count;
    }

private:
    mutable std::mutex mutex;
    std::vector<std::pair<Engine::LogLevel, std::string>> lines;
    Engine::CallbackHandle id;
};

}  // namespace SaveTest
