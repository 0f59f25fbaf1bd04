#pragma once

#include <string>

#include "shell/save/GlobalSave.h"
#include "shell/save/GlobalSaveSnapshot.h"

namespace Velmora::BlockGame {

// Where the save store lives: reads the store at start-up, writes snapshots of it, deletes it.
class BaseSaveWrapper {
public:
    virtual ~BaseSaveWrapper() = default;

    // The stored store, or an empty one when there is none or it cannot be read (main thread).
    virtual GlobalSave Load(const std::string& fileName) = 0;
    // Writes the whole store; throws (any std::exception) when the write fails, in which case
    // the previous file must still be intact. Runs on the writer thread when UseThreads is true.
    virtual void Save(const GlobalSaveSnapshot& snapshot, const std::string& fileName) = 0;
    virtual void Delete(const std::string& fileName) = 0;
    // Whether Save may run on the writer thread.
    virtual bool UseThreads() const { return false; }
};

}  // namespace Velmora::BlockGame
