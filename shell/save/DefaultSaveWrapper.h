#pragma once

#include <filesystem>
#include <string>

#include "shell/save/BaseSaveWrapper.h"

namespace Velmora::BlockGame {

// The save file in a folder (the persistent data folder): an MS-NRBF stream of the store,
// replaced whole by each write (temporary file, flushed, renamed over the old one). A file
// that cannot be read is moved aside as "<name>.corrupt-<UTC time>" and reported in the engine
// log before the game starts with an empty store, so a damaged file never costs progress
// silently. Save and Delete may run on any thread.
class DefaultSaveWrapper final : public BaseSaveWrapper {
public:
    explicit DefaultSaveWrapper(std::filesystem::path folder_) : folder(std::move(folder_)) {}

    GlobalSave Load(const std::string& fileName) override;
    void Save(const GlobalSaveSnapshot& snapshot, const std::string& fileName) override;
    void Delete(const std::string& fileName) override;
    bool UseThreads() const override { return true; }

    const std::filesystem::path& Folder() const { return folder; }

private:
    void KeepUnreadableAside(const std::filesystem::path& path, const std::string& reason) const;

    std::filesystem::path folder;
};

}  // namespace Velmora::BlockGame
