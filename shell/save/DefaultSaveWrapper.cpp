#include "shell/save/DefaultSaveWrapper.h"

#include <span>
#include <stdexcept>
#include <system_error>

#include "engine/log/Log.h"
#include "engine/storage/AtomicFile.h"
#include "shell/save/GlobalSaveStream.h"

namespace Velmora::BlockGame {

GlobalSave DefaultSaveWrapper::Load(const std::string& fileName) {
    const std::filesystem::path path = folder / fileName;
    auto read = Engine::AtomicFile::Read(path);
    if (read.IsNotFound()) return GlobalSave();
    if (!read) {
        KeepUnreadableAside(path, read.Error());
        return GlobalSave();
    }
    const std::string& bytes = read.Value();
    try {
        const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
        return GlobalSave(DecodeGlobalSave(std::span<const std::uint8_t>(data, bytes.size())));
    } catch (const std::exception& error) {
        KeepUnreadableAside(path, error.what());
        return GlobalSave();
    }
}

void DefaultSaveWrapper::Save(const GlobalSaveSnapshot& snapshot, const std::string& fileName) {
    const std::vector<std::uint8_t> bytes = EncodeGlobalSave(snapshot);
    const auto written =
        Engine::AtomicFile::Write(folder / fileName, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    if (!written) throw std::runtime_error(written.Error());
}

void DefaultSaveWrapper::Delete(const std::string& fileName) {
    std::error_code error;
    std::filesystem::remove(folder / fileName, error);
    if (error)
        Engine::Log::Error("[Save Controller]: Could not delete \"{}\": {}", (folder / fileName).string(), error.message());
}

void DefaultSaveWrapper::KeepUnreadableAside(const std::filesystem::path& path, const std::string& reason) const {
    const auto aside = Engine::AtomicFile::KeepAside(path);
    if (aside) {
        Engine::Log::Error(
            "[Save Controller]: The save file \"{}\" could not be read ({}); it was kept as \"{}\" and the game starts "
            "with an empty save",
            path.string(), reason, aside.Value().string());
    } else {
        Engine::Log::Error(
            "[Save Controller]: The save file \"{}\" could not be read ({}) and could not be kept aside ({}); the game "
            "starts with an empty save",
            path.string(), reason, aside.Error());
    }
}

}  // namespace Velmora::BlockGame
