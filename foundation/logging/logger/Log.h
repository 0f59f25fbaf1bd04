#pragma once

#include <exception>
#include <memory>
#include <optional>
#include <source_location>
#include <string>
#include <vector>

#include "foundation/logging/logger/LogProcessor.h"

namespace Velmora::Core::Logger {

// Which level operations this translation unit compiles: ENABLE_LOGS or QV_DEBUG_TOOLS switch
// them on, REPORT_TO_EXTERNAL also ReportToExternal. Each unit gets the instantiation of its own
// setting, so units built with different switches never clash.
#if defined(ENABLE_LOGS) || defined(QV_DEBUG_TOOLS)
inline constexpr bool LogsCompiled = true;
#else
inline constexpr bool LogsCompiled = false;
#endif
#if defined(ENABLE_LOGS) || defined(QV_DEBUG_TOOLS) || defined(REPORT_TO_EXTERNAL)
inline constexpr bool ExternalReportsCompiled = true;
#else
inline constexpr bool ExternalReportsCompiled = false;
#endif

// The structured logger's entry points (any thread). A switched-off operation is an empty
// inline call; arguments that cost something to build belong behind
// `if constexpr (Logger::LogsCompiled)` at the call site, so that nothing is evaluated.
// An empty optional message is a null one.
class Log {
public:
    using Message = std::optional<std::string>;
    using Par = std::vector<std::string>;
    using Where = std::source_location;

    template <bool On = LogsCompiled>
    static void Info(const Message& message, LogContext context = {}, const Where& where = Where::current()) {
        if constexpr (On) LogProcessor::Log("", context, LogSeverity::Message, message, {}, where);
    }
    template <bool On = LogsCompiled>
    static void InfoFormat(LogContext context, const std::string& channel, const Message& message, const Par& par,
                           const Where& where = Where::current()) {
        if constexpr (On) LogProcessor::Log(channel, context, LogSeverity::Message, message, par, where);
    }
    template <bool On = LogsCompiled>
    static void InfoChannel(const std::string& channel, const Message& message, LogContext context = {},
                            const Where& where = Where::current()) {
        if constexpr (On) LogProcessor::Log(channel, context, LogSeverity::Message, message, {}, where);
    }

    template <bool On = LogsCompiled>
    static void Warning(const Message& message, LogContext context = {}, const Where& where = Where::current()) {
        if constexpr (On) LogProcessor::Log("", context, LogSeverity::Warning, message, {}, where);
    }
    template <bool On = LogsCompiled>
    static void WarningFormat(LogContext context, const std::string& channel, const Message& message, const Par& par,
                              const Where& where = Where::current()) {
        if constexpr (On) LogProcessor::Log(channel, context, LogSeverity::Warning, message, par, where);
    }
    template <bool On = LogsCompiled>
    static void WarningChannel(const std::string& channel, const Message& message, LogContext context = {},
                               const Where& where = Where::current()) {
        if constexpr (On) LogProcessor::Log(channel, context, LogSeverity::Warning, message, {}, where);
    }

    template <bool On = LogsCompiled>
    static void Error(const Message& message, LogContext context = {}, const Where& where = Where::current()) {
        if constexpr (On) LogProcessor::Log("", context, LogSeverity::Error, message, {}, where);
    }
    template <bool On = LogsCompiled>
    static void ErrorFormat(LogContext context, const std::string& channel, const Message& message, const Par& par,
                            const Where& where = Where::current()) {
        if constexpr (On) LogProcessor::Log(channel, context, LogSeverity::Error, message, par, where);
    }
    template <bool On = LogsCompiled>
    static void ErrorChannel(const std::string& channel, const Message& message, LogContext context = {},
                             const Where& where = Where::current()) {
        if constexpr (On) LogProcessor::Log(channel, context, LogSeverity::Error, message, {}, where);
    }

    template <bool On = LogsCompiled>
    static void Exception(const std::exception& exception, LogContext context = {}, const Where& where = Where::current()) {
        if constexpr (On) LogProcessor::Log("", context, LogSeverity::Error, std::string(exception.what()), {}, where);
    }
    template <bool On = LogsCompiled>
    static void ExceptionChannel(const std::string& channel, const std::exception& exception, LogContext context = {},
                                 const Where& where = Where::current()) {
        if constexpr (On) LogProcessor::Log(channel, context, LogSeverity::Error, std::string(exception.what()), {}, where);
    }

    // No condition is tested: the call itself is the failed assertion.
    template <bool On = LogsCompiled>
    static void Assert(const Message& message, LogContext context = {}, const Where& where = Where::current()) {
        if constexpr (On) LogProcessor::Log("", context, LogSeverity::Error, message, {}, where);
    }
    template <bool On = LogsCompiled>
    static void AssertFormat(LogContext context, const std::string& channel, const Message& message, const Par& par,
                             const Where& where = Where::current()) {
        if constexpr (On) LogProcessor::Log(channel, context, LogSeverity::Error, message, par, where);
    }
    template <bool On = LogsCompiled>
    static void AssertChannel(const std::string& channel, const Message& message, LogContext context = {},
                              const Where& where = Where::current()) {
        if constexpr (On) LogProcessor::Log(channel, context, LogSeverity::Error, message, {}, where);
    }

    template <bool On = ExternalReportsCompiled>
    static void ReportToExternal(const Message& message, LogContext context = {}, const Where& where = Where::current()) {
        if constexpr (On) LogProcessor::Log("", context, LogSeverity::ExternalLogger, message, {}, where);
    }

    // Always compiled.
    static void LogRelease(const std::string& message, const Where& where = Where::current()) {
        LogProcessor::Log("", {}, LogSeverity::Message, message, {}, where);
    }
    static void AddLogListener(const std::shared_ptr<ILogListener>& listener, bool populateWithExistingMessages) {
        LogProcessor::AddLogListener(listener, populateWithExistingMessages);
    }
    static void AddFilter(const std::shared_ptr<IFilter>& filter) { LogProcessor::AddFilter(filter); }
};

}  // namespace Velmora::Core::Logger
