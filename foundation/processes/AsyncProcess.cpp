#include "foundation/processes/AsyncProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <thread>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Application.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "foundation/processes/ProcessArguments.h"

extern char** environ;

namespace Velmora::Core {

namespace {

// Closes its descriptor when it goes.
class Descriptor {
public:
    Descriptor() = default;
    explicit Descriptor(int fd_) : fd(fd_) {}
    Descriptor(Descriptor&& other) noexcept : fd(std::exchange(other.fd, -1)) {}
    Descriptor& operator=(Descriptor&& other) noexcept {
        Reset();
        fd = std::exchange(other.fd, -1);
        return *this;
    }
    ~Descriptor() { Reset(); }
    int Get() const { return fd; }
    void Reset() {
        if (fd >= 0) close(fd);
        fd = -1;
    }

private:
    int fd = -1;
};

// Splits a stream into lines and hands on the non-empty ones.
class LineSplitter {
public:
    explicit LineSplitter(const AsyncProcess::LineCallback& callback_) : callback(callback_) {}
    void Feed(const char* data, size_t size) {
        for (size_t i = 0; i < size; ++i) {
            if (data[i] == '\n') {
                Emit();
            } else {
                pending += data[i];
            }
        }
    }
    void Finish() { Emit(); }

private:
    void Emit() {
        if (!pending.empty() && pending.back() == '\r') pending.pop_back();
        if (!pending.empty() && callback) callback(pending);
        pending.clear();
    }
    const AsyncProcess::LineCallback& callback;
    std::string pending;
};

std::system_error SystemError(int code, const std::string& what) { return std::system_error(code, std::generic_category(), what); }

struct Pipe {
    Descriptor read;
    Descriptor write;
};

Pipe MakePipe() {
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) throw SystemError(errno, "AsyncProcess: cannot make a pipe");
    return Pipe{Descriptor(fds[0]), Descriptor(fds[1])};
}

// Spawns the child with its output and error on the pipes and nothing else open but stdin,
// which reads nothing.
pid_t Spawn(const ProcessStartSettings& settings, const std::vector<std::string>& arguments, const Pipe& output, const Pipe& error) {
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(settings.FileName.c_str()));
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, output.write.Get(), STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, error.write.Get(), STDERR_FILENO);
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    if (!settings.WorkingDirectory.empty()) posix_spawn_file_actions_addchdir_np(&actions, settings.WorkingDirectory.c_str());
    pid_t pid = 0;
    const int result = posix_spawnp(&pid, settings.FileName.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (result != 0) throw SystemError(result, "AsyncProcess: cannot start \"" + settings.FileName + "\"");
    return pid;
}

int WaitForExit(pid_t pid) {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) throw SystemError(errno, "AsyncProcess: cannot wait for the process");
    }
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
    return -1;
}

// Reads both streams to their ends; a callback that throws stops the forwarding, not the
// reading, so the child never blocks on a full pipe.
std::exception_ptr Drain(Descriptor& output, Descriptor& error, const AsyncProcess::LineCallback& onOutput,
                         const AsyncProcess::LineCallback& onError) {
    std::exception_ptr failure;
    const AsyncProcess::LineCallback guardedOutput = [&](const std::string& line) {
        if (!failure && onOutput) onOutput(line);
    };
    const AsyncProcess::LineCallback guardedError = [&](const std::string& line) {
        if (!failure && onError) onError(line);
    };
    LineSplitter outputLines(guardedOutput), errorLines(guardedError);
    std::array<pollfd, 2> fds{pollfd{output.Get(), POLLIN, 0}, pollfd{error.Get(), POLLIN, 0}};
    std::array<LineSplitter*, 2> splitters{&outputLines, &errorLines};
    int open = 2;
    char buffer[4096];
    while (open > 0) {
        if (poll(fds.data(), fds.size(), -1) < 0) {
            if (errno == EINTR) continue;
            throw SystemError(errno, "AsyncProcess: cannot read the process's output");
        }
        for (size_t i = 0; i < fds.size(); ++i) {
            if (fds[i].fd < 0 || fds[i].revents == 0) continue;
            const ssize_t got = read(fds[i].fd, buffer, sizeof buffer);
            if (got < 0 && errno == EINTR) continue;
            try {
                if (got > 0) {
                    splitters[i]->Feed(buffer, static_cast<size_t>(got));
                } else {
                    splitters[i]->Finish();
                    fds[i].fd = -1;
                    --open;
                }
            } catch (...) {
                if (!failure) failure = std::current_exception();
            }
        }
    }
    return failure;
}

}  // namespace

Engine::Task<void> AsyncProcess::StartProcess(const std::string& command, const std::string& arguments) {
    ProcessStartSettings settings;
    settings.FileName = command;
    settings.Arguments = arguments;
    settings.WorkingDirectory = std::filesystem::absolute(Engine::Application::PersistentDataPath() / ".." / "..").lexically_normal().string();
    return StartProcess(settings);
}

Engine::Task<void> AsyncProcess::StartProcess(const ProcessStartSettings& settings, LineCallback onOutputDataReceived,
                                              LineCallback onErrorDataReceived) {
    Engine::TaskCompletionSource<void> source;
    Engine::Task<void> task = source.GetTask();
    if (!settings.RedirectStandardOutput || !settings.RedirectStandardError) {
        source.TrySetException(std::make_exception_ptr(std::invalid_argument("AsyncProcess: the output and error streams must be redirected")));
        return task;
    }
    try {
        Pipe output = MakePipe();
        Pipe error = MakePipe();
        const std::vector<std::string> arguments = ProcessArguments::Split(settings.Arguments);
        const pid_t pid = Spawn(settings, arguments, output, error);
        // Our copies of the write ends go, so each stream ends when the child closes it.
        output.write.Reset();
        error.write.Reset();
        std::thread([source, pid, settings, output = std::move(output.read), error = std::move(error.read),
                     onOutputDataReceived = std::move(onOutputDataReceived), onErrorDataReceived = std::move(onErrorDataReceived)]() mutable {
            try {
                const std::exception_ptr callbackFailure = Drain(output, error, onOutputDataReceived, onErrorDataReceived);
                const int exitCode = WaitForExit(pid);
                if (callbackFailure) std::rethrow_exception(callbackFailure);
                if (exitCode != 0) {
                    throw ProcessFailedError(
                        fmt::format("Process \"{} {}\" failed with exit code \"{}\"", settings.FileName, settings.Arguments, exitCode), exitCode);
                }
                source.TrySetResult();
            } catch (...) {
                source.TrySetException(std::current_exception());
            }
        }).detach();
    } catch (...) {
        source.TrySetException(std::current_exception());
    }
    return task;
}

}  // namespace Velmora::Core
