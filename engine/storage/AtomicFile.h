#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/storage/FileResult.h"

namespace Engine {

// Whole-file reads and writes for every file the game keeps. A write goes to a temporary file
// beside the target, is flushed to disk and then renamed over the target, so the target is
// always either the old file or the complete new one, never half written. Any thread; writes
// of different targets may run at once.
class AtomicFile {
public:
    // Writes contents as the whole file (creating missing parent folders); the value is the
    // number of bytes written. On failure the target is untouched and no temporary file stays.
    static FileResult<std::size_t> Write(const std::filesystem::path& target, std::string_view contents);

    // Reads the whole file; a missing file gives NotFound, any other failure (with its error
    // number) Failed.
    static FileResult<std::string> Read(const std::filesystem::path& path);

    // Removes the temporary files that writes of the target left behind when their process was
    // killed ("<name>.tmp-XXXXXX" beside it, last written before this process started); other
    // files are never touched. The value is how many were removed.
    static FileResult<std::size_t> RemoveStaleTemporaries(const std::filesystem::path& target);

    // Moves a damaged file out of the way as "<name>.corrupt-<UTC time>" in the same folder, so
    // that nothing overwrites what it held; the value is the new path.
    static FileResult<std::filesystem::path> KeepAside(const std::filesystem::path& path);
};

}  // namespace Engine
