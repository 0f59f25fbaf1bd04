#include "engine/storage/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <vector>

#include <fmt/chrono.h>
#include <fmt/format.h>

namespace Engine {

namespace {

std::string Describe(std::string_view action, const std::filesystem::path& path, int error) {
    return fmt::format("could not {} \"{}\": {}", action, path.string(), std::strerror(error));
}

// Closes the descriptor and removes the temporary file unless the write got through.
class TemporaryFile {
public:
    explicit TemporaryFile(const std::filesystem::path& target) {
        const std::string pattern = target.string() + ".tmp-XXXXXX";
        std::vector<char> name(pattern.begin(), pattern.end());
        name.push_back('\0');
        descriptor = ::mkostemp(name.data(), O_CLOEXEC);
        if (descriptor >= 0) path = name.data();
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    ~TemporaryFile() {
        if (descriptor >= 0) ::close(descriptor);
        if (!committed && !path.empty()) ::unlink(path.c_str());
    }

    bool IsOpen() const { return descriptor >= 0; }
    const std::string& Path() const { return path; }
    int Descriptor() const { return descriptor; }
    // Closes the file; false (with errno set) when the system reports a late write error.
    bool Close() {
        const int closing = descriptor;
        descriptor = -1;
        return ::close(closing) == 0;
    }
    void MarkCommitted() { committed = true; }

private:
    std::string path;
    int descriptor = -1;
    bool committed = false;
};

bool WriteFully(int descriptor, std::string_view contents) {
    std::size_t written = 0;
    while (written < contents.size()) {
        const ssize_t step = ::write(descriptor, contents.data() + written, contents.size() - written);
        if (step < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        written += static_cast<std::size_t>(step);
    }
    return true;
}

// Makes the rename itself durable; a folder that cannot be synced still holds the new file.
void SyncFolder(const std::filesystem::path& folder) {
    const int descriptor = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return;
    ::fsync(descriptor);
    ::close(descriptor);
}

}  // namespace

FileResult<std::size_t> AtomicFile::Write(const std::filesystem::path& target, std::string_view contents) {
    using Result = FileResult<std::size_t>;
    const std::filesystem::path folder = target.parent_path();
    if (!folder.empty()) {
        std::error_code error;
        std::filesystem::create_directories(folder, error);
        if (error) return Result::Failure(Describe("create the folder", folder, error.value()));
    }

    TemporaryFile temporary(target);
    if (!temporary.IsOpen()) return Result::Failure(Describe("create a temporary file for", target, errno));
    if (!WriteFully(temporary.Descriptor(), contents)) return Result::Failure(Describe("write", target, errno));
    if (::fsync(temporary.Descriptor()) != 0) return Result::Failure(Describe("flush", target, errno));
    if (!temporary.Close()) return Result::Failure(Describe("close", target, errno));
    if (::rename(temporary.Path().c_str(), target.c_str()) != 0) return Result::Failure(Describe("replace", target, errno));
    temporary.MarkCommitted();
    SyncFolder(folder);
    return Result::Success(contents.size());
}

FileResult<std::string> AtomicFile::Read(const std::filesystem::path& path) {
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) {
        const int error = errno;
        if (error == ENOENT) return FileResult<std::string>::NotFound(Describe("open", path, error));
        return FileResult<std::string>::Failure(Describe("open", path, error));
    }
    std::string contents;
    char buffer[16384];
    for (;;) {
        const ssize_t step = ::read(descriptor, buffer, sizeof buffer);
        if (step == 0) break;
        if (step < 0) {
            if (errno == EINTR) continue;
            const int error = errno;
            ::close(descriptor);
            return FileResult<std::string>::Failure(Describe("read", path, error));
        }
        contents.append(buffer, static_cast<std::size_t>(step));
    }
    ::close(descriptor);
    return FileResult<std::string>::Success(std::move(contents));
}

FileResult<std::filesystem::path> AtomicFile::KeepAside(const std::filesystem::path& path) {
    const auto now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    const std::string stem = fmt::format("{}.corrupt-{:%Y%m%dT%H%M%SZ}", path.string(), fmt::gmtime(now));
    std::filesystem::path aside = stem;
    std::error_code ignored;
    for (int attempt = 2; std::filesystem::exists(aside, ignored); ++attempt) aside = fmt::format("{}-{}", stem, attempt);
    if (::rename(path.c_str(), aside.c_str()) != 0) {
        return FileResult<std::filesystem::path>::Failure(Describe("move aside", path, errno));
    }
    SyncFolder(path.parent_path());
    return FileResult<std::filesystem::path>::Success(aside);
}

}  // namespace Engine
