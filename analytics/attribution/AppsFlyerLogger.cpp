/*
 * Holds one set of log callbacks and an on/off switch for the whole attribution wrapper. The
 * public methods reach them through State(), which creates them on first use and registers their
 * reset for the next runtime.
 */
#include "analytics/attribution/AppsFlyerLogger.h"

#include "engine/log/Log.h"
#include "foundation/startup/StaticStateRegistry.h"

namespace QV_AppsFlyer {

namespace {

constexpr const char* Prefix = "APPSFLYER - ";

struct LoggerState {
    AppsFlyerLogger::LogCallback logger = [](const std::string& line) { Engine::Log::Info(line); };
    AppsFlyerLogger::LogCallback loggerError = [](const std::string& line) { Engine::Log::Error(line); };
    bool logsAreEnabled = false;
};

LoggerState& State() {
    // The reset lambda can name this variable without capturing it because it is static. The reset
    // assigns a fresh LoggerState, which turns logs off again and drops callbacks set by SetLogger
    // or SetLoggerError.
    static LoggerState state;
    // A new runtime starts with the wrapper's log as the process started with it.
    static const bool resetRegistered = (Velmora::Core::Internal::StaticStateRegistry::Add([] { state = LoggerState(); }), true);
    (void)resetRegistered;
    return state;
}

}  // namespace

void AppsFlyerLogger::SetLogsEnabled(bool enabled) { State().logsAreEnabled = enabled; }

bool AppsFlyerLogger::LogsAreEnabled() { return State().logsAreEnabled; }

void AppsFlyerLogger::SetLogger(LogCallback logger) {
    if (logger) State().logger = std::move(logger);
}

void AppsFlyerLogger::SetLoggerError(LogCallback logger) {
    if (logger) State().loggerError = std::move(logger);
}

void AppsFlyerLogger::Log(const std::string& message) {
    // The switch is tested before the prefix is added, but callers have already built their
    // message by then.
    if (State().logsAreEnabled) State().logger(Prefix + message);
}

void AppsFlyerLogger::LogError(const std::string& message) {
    if (State().logsAreEnabled) State().loggerError(Prefix + message);
}

}  // namespace QV_AppsFlyer
