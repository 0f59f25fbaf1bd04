// Fuzz target for the save file's reader. Every input must either decode or fail with
// NrbfError; whatever decodes must write again, and what was written must read back and write
// to the same bytes. Anything else (a crash, another exception, a sanitizer report) is a finding.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "engine/serialization/nrbf/NrbfError.h"
#include "engine/serialization/nrbf/NrbfReader.h"
#include "engine/serialization/nrbf/NrbfWriter.h"
#include "shell/save/GlobalSaveStream.h"

namespace {

using namespace Engine::Nrbf;

void CheckGraph(std::span<const std::uint8_t> bytes) {
    std::optional<NrbfGraph> graph;
    try {
        graph = ReadNrbf(bytes);
    } catch (const NrbfError&) {
        return;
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
    const auto encoded = Velmora::BlockGame::EncodeGlobalSave(*save);
    if (Velmora::BlockGame::EncodeGlobalSave(Velmora::BlockGame::DecodeGlobalSave(encoded)) != encoded) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    CheckGraph(bytes);
    CheckSave(bytes);
    return 0;
}
