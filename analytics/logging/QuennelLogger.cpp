#include "analytics/logging/QuennelLogger.h"

#include "foundation/logging/Debug.h"

namespace Velmora {

namespace {

void WriteToEngine(Engine::LogLevel level, std::string_view message) {
    if (!QuennelLogger::UseEngineLog.load()) return;
    std::string line;
    line.reserve(message.size() + QuennelLogger::Tag.size() + 3);
    line.append("[").append(QuennelLogger::Tag).append("] ").append(message);
    Debug::engineLogger().Write(level, line);
}

}  // namespace

QuennelLogger::QuennelLogger() = default;

void QuennelLogger::Error(std::string_view message) {
    if (!LogErrors.load()) return;
    WriteToEngine(Engine::LogLevel::Error, message);
    if (OnLogErrorReceived.HasSubscribers()) OnLogErrorReceived.Raise(std::string(message));
}

void QuennelLogger::Warning(std::string_view message) {
    if (!LogWarnings.load()) return;
    WriteToEngine(Engine::LogLevel::Warning, message);
    if (OnLogWarningReceived.HasSubscribers()) OnLogWarningReceived.Raise(std::string(message));
}

void QuennelLogger::Info(std::string_view message, bool verbose) {
    if ((verbose && !ShowVerboseLogs.load()) || !LogInfo.load()) return;
    WriteToEngine(Engine::LogLevel::Info, message);
    if (OnLogInfoReceived.HasSubscribers()) OnLogInfoReceived.Raise(std::string(message));
}

}  // namespace Velmora
