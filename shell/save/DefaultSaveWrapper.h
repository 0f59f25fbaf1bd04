#pragma once

#include <filesystem>
#include <mutex>
#include <set>
#include <string>

#include "shell/save/BaseSaveWrapper.h"

namespace Velmora::BlockGame {

// The save file in a folder (the persistent data folder): an MS-NRBF stream of the store,
// replaced whole by each write (temporary file, flushed, renamed over the old one); loading
// first removes the temporary files of writes that a killed process left. A file that was read
// and found damaged is moved aside as "<name>.corrupt-<UTC time>"; a file that could not be read
// at all (permissions, a failing disk) is left in place and this wrapper refuses to write over
// it for the rest of its life. Either way the engine log says so and the game starts with an
// empty store, so progress is never lost silently. Save and Delete may run on any thread.
class DefaultSaveWrapper final : public BaseSaveWrapper {
public:
    explicit DefaultSaveWrapper(std::filesystem::path folder_) : folder(std::move(folder_)) {}

    GlobalSave Load(const std::string& fileName) override;
    void Save(const GlobalSaveSnapshot& snapshot, const std::string& fileName) override;
    void Delete(const std::string& fileName) override;
    bool UseThreads() const override { return true; }

    const std::filesystem::path& Folder() const { return folder; }

private:
    void RemoveStaleTemporaries(const std::filesystem::path& path) const;
    void ReportCannotRead(const std::filesystem::path& path, const std::string& reason, int errorNumber) const;
    void KeepDamagedAside(const std::filesystem::path& path, const std::string& reason) const;

    std::filesystem::path folder;
    std::mutex mutex;
    // Names of files that could not be read: never written over.
    std::set<std::string> leftAlone;
};

}  // namespace Velmora::BlockGame
