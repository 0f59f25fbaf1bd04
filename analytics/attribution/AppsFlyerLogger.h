#pragma once

#include <functional>
#include <string>

namespace QV_AppsFlyer {

// The attribution wrapper's log: every line starts with "APPSFLYER - " and nothing is written
// until logs are enabled. The callbacks start as the engine's information and error log.
// Main thread.
class AppsFlyerLogger {
public:
    using LogCallback = std::function<void(const std::string&)>;

    static void SetLogsEnabled(bool enabled);
    static bool LogsAreEnabled();
    // A null callback is ignored.
    static void SetLogger(LogCallback logger);
    static void SetLoggerError(LogCallback logger);

    static void Log(const std::string& message);
    static void LogError(const std::string& message);
};

}  // namespace QV_AppsFlyer
