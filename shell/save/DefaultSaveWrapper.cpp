#include "shell/save/DefaultSaveWrapper.h"

#include <cerrno>
#include <span>
#include <stdexcept>
#include <system_error>

#include <fmt/format.h>

#include "engine/log/Log.h"
#include "engine/storage/AtomicFile.h"
#include "shell/save/GlobalSaveStream.h"

namespace Velmora::BlockGame {

GlobalSave DefaultSaveWrapper::Load(const std::string& fileName) {
    const std::filesystem::path path = folder / fileName;
    RemoveStaleTemporaries(path);
    auto read = Engine::AtomicFile::Read(path);
    if (read.IsNotFound()) return GlobalSave();
    if (!read) {
        ReportCannotRead(path, read.Error(), read.ErrorNumber());
        std::lock_guard lock(mutex);
        leftAlone.insert(fileName);
        return GlobalSave();
    }
    const std::string& bytes = read.Value();
    try {
        const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
        return GlobalSave(DecodeGlobalSave(std::span<const std::uint8_t>(data, bytes.size())));
    } catch (const std::exception& error) {
        KeepDamagedAside(path, error.what());
        return GlobalSave();
    }
}

void DefaultSaveWrapper::Save(const GlobalSaveSnapshot& snapshot, const std::string& fileName) {
    {
        std::lock_guard lock(mutex);
        if (leftAlone.contains(fileName)) {
            throw std::runtime_error(fmt::format("\"{}\" could not be read at start-up, so this run does not write over it",
                                                 (folder / fileName).string()));
        }
    }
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

void DefaultSaveWrapper::RemoveStaleTemporaries(const std::filesystem::path& path) const {
    const auto removed = Engine::AtomicFile::RemoveStaleTemporaries(path);
    if (!removed) {
        Engine::Log::Warning("[Save Controller]: Temporary files of unfinished writes could not be removed: {}", removed.Error());
    } else if (removed.Value() > 0) {
        Engine::Log::Info("[Save Controller]: Removed {} temporary file(s) left by save writes that did not finish",
                          removed.Value());
    }
}

void DefaultSaveWrapper::ReportCannotRead(const std::filesystem::path& path, const std::string& reason, int errorNumber) const {
    std::error_code ignored;
    if (errorNumber == ENOTDIR && std::filesystem::exists(folder, ignored) && !std::filesystem::is_directory(folder, ignored)) {
        Engine::Log::Error("[Save Controller]: The data folder \"{}\" is a file, not a folder: no save can be read or kept "
                           "there, and the game starts with an empty save",
                           folder.string());
        return;
    }
    // Nothing says the file is damaged: it stays where it is, for a later run that can read it.
    Engine::Log::Error("[Save Controller]: The save file \"{}\" could not be read ({}). It is left as it is and this run "
                       "will not write over it, so progress made now will not be kept; the game starts with an empty save",
                       path.string(), reason);
}

void DefaultSaveWrapper::KeepDamagedAside(const std::filesystem::path& path, const std::string& reason) const {
    const auto aside = Engine::AtomicFile::KeepAside(path);
    if (aside) {
        Engine::Log::Error(
            "[Save Controller]: The save file \"{}\" is damaged ({}); it was kept as \"{}\" and the game starts "
            "with an empty save",
            path.string(), reason, aside.Value().string());
    } else {
        Engine::Log::Error(
            "[Save Controller]: The save file \"{}\" is damaged ({}) and could not be kept aside ({}); the game "
            "starts with an empty save",
            path.string(), reason, aside.Error());
    }
}

}  // namespace Velmora::BlockGame
