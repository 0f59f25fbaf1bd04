#pragma once

#include <array>
#include <cstdint>
#include <list>
#include <memory>
#include <optional>
#include <source_location>
#include <string>
#include <vector>

#include "engine/log/LogLevel.h"
#include "foundation/logging/LogContext.h"
#include "foundation/logging/logger/IFilter.h"
#include "foundation/logging/logger/ILogListener.h"
#include "foundation/logging/logger/IgnoredEngineMethod.h"
#include "foundation/logging/logger/LogInfo.h"

namespace Velmora::Core::Logger {

// The structured logger's core: filters, listeners, the most recent messages and forwarding to
// the engine log. Any thread; one message is processed at a time under one re-entrant lock,
// and a message logged while another is processed on the same thread (by a filter, a listener
// or the forwarding) is dropped. What a filter, a listener or the formatting throws reaches the
// caller of Log. Listeners are held weakly and dropped once gone.
class LogProcessor {
public:
    static constexpr int32_t MaxMessagesToKeep = 1000;
    static constexpr const char* EngineInternalNewLine = "\n";
    static constexpr char EngineInternalDirectorySeparator = '/';

    // message empty: a null message, recorded as "". par non-empty formats message as a
    // composite format ("{0}").
    static void Log(const std::string& channel, LogContext source, LogSeverity severity, const std::optional<std::string>& message,
                    const std::vector<std::string>& par, const std::source_location& caller = std::source_location::current());

    // Replays the kept messages, oldest first, when asked; a listener already listed is not
    // added twice.
    static void AddLogListener(const std::shared_ptr<ILogListener>& listener, bool populateWithExistingMessages);
    // The same filter may be added twice (and is then asked twice).
    static void AddFilter(const std::shared_ptr<IFilter>& filter);

    static bool ForwardMessages();
    static void SetForwardMessages(bool forward);

    // The start-up hook: in the player, where no authoring tool shows the engine's messages,
    // it does nothing.
    static void LoggerProcessorInit();
    // Lets listeners see the engine log's own lines too (subscribed once).
    static void AttachLoggerToEngineLogger();
    static void DetachLoggerFromEngineLogger();
    static double GetRelativeTime();
    static std::string ConvertDirectorySeparatorsFromEngineToOS(std::string path);

    static const std::array<IgnoredEngineMethod, 5>& IgnoredEngineMethods();
    // The kept messages, oldest first.
    static std::vector<LogInfo> RecentMessages();
    // Reads an engine stack-trace text ("Type.Method (args) (at file:line)" per line).
    static std::vector<LogStackFrame> GetCallstackFromEngineLog(const std::string& stackTrace);

    // The text a message shows: "" for a null one, formatted when par is not empty.
    static std::string MessageText(const std::optional<std::string>& message, const std::vector<std::string>& par);
    static std::string ForwardedText(const std::string& channel, const std::string& text);

private:
    static void EngineLogHandler(Engine::LogLevel level, const std::string& message);
};

}  // namespace Velmora::Core::Logger
