#pragma once

#include <cerrno>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

namespace Engine {

enum class FileStatus { Succeeded = 0, NotFound = 1, Failed = 2 };

// The outcome of a file operation: its value, or why it failed (a missing file is told apart
// from other failures, because callers usually treat it as "nothing stored yet").
template <class T>
class [[nodiscard]] FileResult {
public:
    static FileResult Success(T value) { return FileResult(FileStatus::Succeeded, std::move(value), {}, 0); }
    static FileResult NotFound(std::string message) {
        return FileResult(FileStatus::NotFound, std::nullopt, std::move(message), ENOENT);
    }
    static FileResult Failure(std::string message, int errorNumber = 0) {
        return FileResult(FileStatus::Failed, std::nullopt, std::move(message), errorNumber);
    }

    FileStatus Status() const { return status; }
    bool Succeeded() const { return status == FileStatus::Succeeded; }
    bool IsNotFound() const { return status == FileStatus::NotFound; }
    explicit operator bool() const { return Succeeded(); }

    // Reading the value of a failed result is a programming error.
    const T& Value() const& {
        if (!value) throw std::logic_error("FileResult: no value (" + error + ")");
        return *value;
    }
    T&& Value() && {
        if (!value) throw std::logic_error("FileResult: no value (" + error + ")");
        return std::move(*value);
    }
    // Empty on success.
    const std::string& Error() const { return error; }
    // The system's error number (errno) behind a failure, or 0 when there is none to tell.
    int ErrorNumber() const { return errorNumber; }

private:
    FileResult(FileStatus status_, std::optional<T> value_, std::string error_, int errorNumber_)
        : status(status_), value(std::move(value_)), error(std::move(error_)), errorNumber(errorNumber_) {}

    FileStatus status;
    std::optional<T> value;
    std::string error;
    int errorNumber;
};

}  // namespace Engine
