#pragma once

#include <functional>
#include <stdexcept>
#include <string>

#include "engine/tasks/Task.h"
#include "foundation/processes/ProcessStartSettings.h"

namespace Velmora::Core {

// A process ended with a code other than 0 (128 + the signal when a signal ended it).
class ProcessFailedError : public std::runtime_error {
public:
    ProcessFailedError(const std::string& message, int exitCode_) : std::runtime_error(message), exitCode(exitCode_) {}
    int ExitCode() const { return exitCode; }

private:
    int exitCode;
};

// Starts an operating-system process directly (never through a shell), forwards its non-empty
// output and error lines and completes when it has exited and both streams have ended. The
// line callbacks run on the process's own reader thread; one that throws fails the task (the
// process still runs to its end). Only the three standard streams reach the child.
class AsyncProcess {
public:
    using LineCallback = std::function<void(const std::string& line)>;

    // Starts in the folder two levels above the data folder.
    static Engine::Task<void> StartProcess(const std::string& command, const std::string& arguments);
    static Engine::Task<void> StartProcess(const ProcessStartSettings& settings, LineCallback onOutputDataReceived = {},
                                           LineCallback onErrorDataReceived = {});
};

}  // namespace Velmora::Core
