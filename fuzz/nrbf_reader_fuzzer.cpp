// Fuzz target for the save file's reader. Every input must either decode or fail with
// NrbfError; whatever decodes must write again (unless it holds a text that is not UTF-8, which
// the writer refuses and the store drops first), and what was written must read back and write
// to the same bytes. Every entry's text, and the input itself, is also read as record JSON,
// which must succeed or fail with a JsonReadError. Anything else (a crash, another exception, a
// sanitizer report) is a finding.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/JsonReadError.h"
#include "engine/json/RecordJson.h"
#include "engine/serialization/nrbf/NrbfError.h"
#include "engine/serialization/nrbf/NrbfReader.h"
#include "engine/serialization/nrbf/NrbfWriter.h"
#include "engine/util/Utf8.h"
#include "shell/save/GlobalSaveStream.h"

namespace {

using namespace Engine::Nrbf;

// Records shaped like the game's save entries: numbers of each width, flags, texts, enums,
// arrays of nested records and optionals.
enum class AudioType { Music = 0, Sound = 1 };

struct VolumeData {
    AudioType Type = AudioType::Music;
    float Volume = 1.0f;
    template <class V>
    void VisitFields(V& v) {
        v("AudioType", Type);
        v("Volume", Volume);
    }
};

struct EntryRecord {
    int HighScore = 0;
    bool IsHighScoreReached = false;
    std::int64_t Ticks = 0;
    std::uint8_t Small = 0;
    double Precise = 0.0;
    std::string Name;
    std::optional<std::string> Nickname;
    std::vector<VolumeData> VolumeDatas;
    std::vector<int> selectedSkins;
    template <class V>
    void VisitFields(V& v) {
        v("HighScore", HighScore);
        v("IsHighScoreReached", IsHighScoreReached);
        v("Ticks", Ticks);
        v("Small", Small);
        v("Precise", Precise);
        v("Name", Name);
        v("Nickname", Nickname);
        v("VolumeDatas", VolumeDatas);
        v("selectedSkins", selectedSkins);
    }
};

void CheckRecordJson(std::string_view text) {
    EntryRecord record;
    try {
        Engine::FromJsonInto(record, text);
    } catch (const Engine::JsonReadError&) {
    }
    // What was read, or kept, writes as UTF-8 JSON that reads back.
    const std::string written = Engine::ToJson(record);
    if (!Engine::Utf8::IsValid(written)) __builtin_trap();
    try {
        (void)Engine::FromJson<EntryRecord>(written);
    } catch (const Engine::JsonReadError&) {
        __builtin_trap();
    }
}

bool HoldsTextThatIsNotUtf8(const NrbfGraph& graph) {
    for (const auto& [id, object] : graph.Objects) {
        const auto* text = std::get_if<NrbfString>(&object);
        if (text != nullptr && !Engine::Utf8::IsValid(text->Text)) return true;
    }
    return false;
}

void CheckGraph(std::span<const std::uint8_t> bytes) {
    std::optional<NrbfGraph> graph;
    try {
        graph = ReadNrbf(bytes);
    } catch (const NrbfError&) {
        return;
    }
    if (HoldsTextThatIsNotUtf8(*graph)) {
        try {
            (void)WriteNrbf(*graph);
        } catch (const NrbfError&) {
            return;
        }
        __builtin_trap();
    }
    const auto written = WriteNrbf(*graph);
    if (WriteNrbf(ReadNrbf(written)) != written) __builtin_trap();
}

void CheckSave(std::span<const std::uint8_t> bytes) {
    std::optional<Velmora::BlockGame::GlobalSaveSnapshot> save;
    try {
        save = Velmora::BlockGame::DecodeGlobalSave(bytes);
    } catch (const NrbfError&) {
        return;
    }
    for (auto* entries : {&save->SaveObjects, &save->ListOnlyObjects}) {
        for (auto& entry : *entries) {
            if (!entry.Json) continue;
            CheckRecordJson(*entry.Json);
            if (!Engine::Utf8::IsValid(*entry.Json)) entry.Json.reset();
        }
    }
    const auto encoded = Velmora::BlockGame::EncodeGlobalSave(*save);
    if (Velmora::BlockGame::EncodeGlobalSave(Velmora::BlockGame::DecodeGlobalSave(encoded)) != encoded) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    CheckGraph(bytes);
    CheckSave(bytes);
    CheckRecordJson(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
