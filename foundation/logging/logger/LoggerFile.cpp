#include "foundation/logging/logger/LoggerFile.h"

#include <filesystem>

#include "engine/core/Application.h"
#include "engine/log/Log.h"

namespace Velmora::Core::Logger {

LoggerFile::LoggerFile(const std::string& filename, bool includeCallStacks) : IncludeCallStacks(includeCallStacks) {
    const std::filesystem::path path = Engine::Application::PersistentDataPath() / filename;
    Engine::Log::Info("Initialising file logging to " + path.string());
    LogFileWriter.exceptions(std::ios::failbit | std::ios::badbit);
    LogFileWriter.open(path, std::ios::out | std::ios::trunc);
    LogFileWriter << std::unitbuf;
}

void LoggerFile::Log(const LogInfo& logInfo) {
    std::lock_guard lock(mutex);
    LogFileWriter << logInfo.Message << '\n';
    if (IncludeCallStacks && !logInfo.Callstack.empty()) {
        for (const LogStackFrame& frame : logInfo.Callstack) LogFileWriter << frame.FormattedMethodNameWithFileName << '\n';
        LogFileWriter << '\n';
    }
}

}  // namespace Velmora::Core::Logger
