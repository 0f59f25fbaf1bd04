#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/tasks/Task.h"

namespace Velmora::Core {

// Whole-file reads and writes that never block the caller: the work runs on the thread pool
// and the tasks complete on the main thread. A failure (missing file, no permission, a folder)
// faults the task with std::runtime_error naming the path. Writes replace the file atomically,
// so a crash mid-write never leaves half a file. The SafeConcurrent forms let one operation at
// a time work on a path, first come first served, reads included.
class FileSystem {
public:
    using Bytes = std::vector<uint8_t>;

    // UTF-8; a byte-order mark is dropped.
    static Engine::Task<std::string> ReadTextAsync(std::string filePath);
    static Engine::Task<Bytes> ReadBytesAsync(std::string filePath);
    static Engine::Task<void> WriteBytesAsync(Bytes data, std::string filePath);

    static Engine::Task<std::string> SafeConcurrentReadTextAsync(std::string filePath);
    static Engine::Task<Bytes> SafeConcurrentReadBytesAsync(std::string filePath);
    static Engine::Task<void> SafeConcurrentWriteBytesAsync(Bytes data, std::string filePath);

    // Paths with an operation running or waiting.
    static size_t PathsInUse();

private:
    static Engine::Task<void> AcquirePath(const std::string& filePath);
    static void ReleasePath(const std::string& filePath);
};

}  // namespace Velmora::Core
