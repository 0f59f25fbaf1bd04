#include "engine/storage/DataFolder.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>
#include <vector>

namespace Engine {

namespace {

std::optional<std::filesystem::path> AbsoluteVariable(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') return std::nullopt;
    std::filesystem::path path(value);
    if (!path.is_absolute()) return std::nullopt;
    return path;
}

}  // namespace

DataFolder::Location DataFolder::Default(std::string_view application) {
    if (const auto xdg = AbsoluteVariable("XDG_DATA_HOME")) return {*xdg / application, false};
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        return {std::filesystem::path(home) / ".local" / "share" / application, false};
    }
    std::error_code error;
    std::filesystem::path temporary = std::filesystem::temp_directory_path(error);
    if (error) temporary = "/tmp";
    return {temporary / application, true};
}

std::optional<std::string> DataFolder::WhyNotWritable(const std::filesystem::path& folder) {
    std::error_code error;
    if (std::filesystem::exists(folder, error) && !std::filesystem::is_directory(folder, error)) {
        return "it is a file, not a folder";
    }
    std::filesystem::create_directories(folder, error);
    if (error) return "it cannot be created: " + error.message();
    const std::string pattern = (folder / ".write-check-XXXXXX").string();
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    const int descriptor = ::mkostemp(name.data(), O_CLOEXEC);
    if (descriptor < 0) return std::string("no file can be made in it: ") + std::strerror(errno);
    ::close(descriptor);
    ::unlink(name.data());
    return std::nullopt;
}

}  // namespace Engine
