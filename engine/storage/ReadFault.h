#pragma once

#include <filesystem>

namespace Engine {

// A seam for tests of what a failing disk costs: while one lives, every read of the file at its
// path fails with the given error number (EACCES for a file of another user, EIO for a bad
// sector) before anything is read, exactly as AtomicFile::Read reports such failures. Nothing
// else is affected. Any thread; faults for one path nest, the newest applying.
class ReadFault {
public:
    ReadFault(std::filesystem::path path, int errorNumber);
    ReadFault(const ReadFault&) = delete;
    ReadFault& operator=(const ReadFault&) = delete;
    ~ReadFault();

    // The error number a read of the path must fail with; 0 when there is no fault.
    static int For(const std::filesystem::path& path);

private:
    std::filesystem::path path;
    int errorNumber;
};

}  // namespace Engine
