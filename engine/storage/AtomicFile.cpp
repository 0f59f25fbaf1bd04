#include "engine/storage/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <vector>

#include <fmt/chrono.h>
#include <fmt/format.h>

#include "engine/storage/ReadFault.h"

namespace Engine {

namespace {

// The moment this process started, near enough: a file last written before it cannot belong
// to a write of this process or of one still running beside it.
const auto ProcessStart = std::filesystem::file_time_type::clock::now();

std::string Describe(std::string_view action, const std::filesystem::path& path, int error) {
    return fmt::format("could not {} \"{}\": {}", action, path.string(), std::strerror(error));
}

// A failure from the call that just set errno.
template <class T>
FileResult<T> Failed(std::string_view action, const std::filesystem::path& path) {
    const int error = errno;
    return FileResult<T>::Failure(Describe(action, path, error), error);
}

constexpr std::string_view TemporaryInfix = ".tmp-";
constexpr std::size_t TemporarySuffixLength = 6;  // the XXXXXX of mkostemp

// Whether a file name is one of the temporary files that writes of the target make.
bool IsTemporaryOf(const std::string& name, const std::string& targetName) {
    const std::string prefix = targetName + std::string(TemporaryInfix);
    if (name.size() != prefix.size() + TemporarySuffixLength || !name.starts_with(prefix)) return false;
    return std::all_of(name.begin() + static_cast<std::ptrdiff_t>(prefix.size()), name.end(),
                       [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
}

// Closes the descriptor and removes the temporary file unless the write got through.
class TemporaryFile {
public:
    explicit TemporaryFile(const std::filesystem::path& target) {
        const std::string pattern = target.string() + std::string(TemporaryInfix) + std::string(TemporarySuffixLength, 'X');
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
        if (error) return Result::Failure(Describe("create the folder", folder, error.value()), error.value());
    }

    TemporaryFile temporary(target);
    if (!temporary.IsOpen()) return Failed<std::size_t>("create a temporary file for", target);
    if (!WriteFully(temporary.Descriptor(), contents)) return Failed<std::size_t>("write", target);
    if (::fsync(temporary.Descriptor()) != 0) return Failed<std::size_t>("flush", target);
    if (!temporary.Close()) return Failed<std::size_t>("close", target);
    if (::rename(temporary.Path().c_str(), target.c_str()) != 0) return Failed<std::size_t>("replace", target);
    temporary.MarkCommitted();
    SyncFolder(folder);
    return Result::Success(contents.size());
}

FileResult<std::string> AtomicFile::Read(const std::filesystem::path& path) {
    if (const int fault = ReadFault::For(path)) {
        return FileResult<std::string>::Failure(Describe(fault == EIO ? "read" : "open", path, fault), fault);
    }
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) {
        const int error = errno;
        if (error == ENOENT) return FileResult<std::string>::NotFound(Describe("open", path, error));
        return FileResult<std::string>::Failure(Describe("open", path, error), error);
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
            return FileResult<std::string>::Failure(Describe("read", path, error), error);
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
        return Failed<std::filesystem::path>("move aside", path);
    }
    SyncFolder(path.parent_path());
    return FileResult<std::filesystem::path>::Success(aside);
}

FileResult<std::size_t> AtomicFile::RemoveStaleTemporaries(const std::filesystem::path& target) {
    using Result = FileResult<std::size_t>;
    const std::filesystem::path folder = target.parent_path().empty() ? "." : target.parent_path();
    const std::string targetName = target.filename().string();
    std::error_code error;
    std::filesystem::directory_iterator entries(folder, error);
    // No folder, or a file in its place: nothing of ours can be there.
    if (error == std::errc::no_such_file_or_directory || error == std::errc::not_a_directory) return Result::Success(0);
    if (error) return Result::Failure(Describe("list the folder", folder, error.value()), error.value());
    std::size_t removed = 0;
    for (; entries != std::filesystem::directory_iterator(); entries.increment(error)) {
        const std::filesystem::directory_entry& entry = *entries;
        std::error_code ignored;
        if (!IsTemporaryOf(entry.path().filename().string(), targetName) || !entry.is_regular_file(ignored)) continue;
        const auto written = entry.last_write_time(ignored);
        if (ignored || written >= ProcessStart) continue;
        if (::unlink(entry.path().c_str()) != 0) return Failed<std::size_t>("remove the stale temporary file", entry.path());
        ++removed;
    }
    if (error) return Result::Failure(Describe("list the folder", folder, error.value()), error.value());
    return Result::Success(removed);
}

}  // namespace Engine
