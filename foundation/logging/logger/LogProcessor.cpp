#include "foundation/logging/logger/LogProcessor.h"

#include <cctype>
#include <chrono>
#include <filesystem>
#include <mutex>
#include <regex>

#include <fmt/args.h>
#include <fmt/chrono.h>
#include <fmt/format.h>

#include "engine/core/Application.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "foundation/logging/logger/CallStack.h"

namespace Velmora::Core::Logger {

namespace {

using Mode = IgnoredEngineMethod::Mode;

struct ProcessorState {
    std::recursive_mutex lock;
    bool forwardMessages = true;
    bool alreadyLogging = false;
    std::vector<std::weak_ptr<ILogListener>> logListeners;
    std::list<LogInfo> recentMessages;
    std::vector<std::shared_ptr<IFilter>> filters;
    Engine::CallbackHandle engineListener;
    bool stampTimes = false;
    std::chrono::steady_clock::time_point startTick = std::chrono::steady_clock::now();
    std::optional<std::regex> engineMessageRegex;
};

ProcessorState& State() {
    // Never destroyed: threads may log during static teardown.
    static ProcessorState* state = new ProcessorState();
    return *state;
}

// Sets the re-entrancy flag for one processing step and clears it however the step ends.
class ProcessingScope {
public:
    explicit ProcessingScope(ProcessorState& state_) : state(state_) { state.alreadyLogging = true; }
    ~ProcessingScope() { state.alreadyLogging = false; }

private:
    ProcessorState& state;
};

const std::vector<IgnoredEngineMethod>& IgnoredList() {
    static const std::vector<IgnoredEngineMethod> list(LogProcessor::IgnoredEngineMethods().begin(),
                                                       LogProcessor::IgnoredEngineMethods().end());
    return list;
}

void Record(ProcessorState& state, LogInfo info) {
    if (state.stampTimes) {
        info.RelativeTimeStamp = LogProcessor::GetRelativeTime();
        info.RelativeTimeStampAsString = fmt::format("{:.4f}", info.RelativeTimeStamp);
        const auto now = std::chrono::system_clock::now();
        const auto sinceEpoch = std::chrono::duration_cast<std::chrono::nanoseconds>(now.time_since_epoch()).count() / 100;
        info.AbsoluteTimeStamp = {Engine::Nrbf::DateTimeValue::UnixEpochTicks + sinceEpoch, Engine::Nrbf::DateTimeKind::Utc};
        info.AbsoluteTimeStampAsString = fmt::format("{:%Y-%m-%d %H:%M:%S}", std::chrono::floor<std::chrono::milliseconds>(now));
    }
    state.recentMessages.push_back(std::move(info));
    while (state.recentMessages.size() > static_cast<size_t>(LogProcessor::MaxMessagesToKeep)) state.recentMessages.pop_front();
    std::erase_if(state.logListeners, [](const std::weak_ptr<ILogListener>& listener) { return listener.expired(); });
    const LogInfo& recorded = state.recentMessages.back();
    // A listener list changed by a listener takes effect with the next message.
    const auto listeners = state.logListeners;
    for (const auto& weak : listeners) {
        if (auto listener = weak.lock()) listener->Log(recorded);
    }
}

}  // namespace

const std::array<IgnoredEngineMethod, 5>& LogProcessor::IgnoredEngineMethods() {
    static const std::array<IgnoredEngineMethod, 5> methods{
        IgnoredEngineMethod{"Log", std::string("Write"), Mode::Hide},
        IgnoredEngineMethod{"logger", std::nullopt, Mode::Hide},
        IgnoredEngineMethod{"Logger", std::nullopt, Mode::ShowIfFirstIgnoredMethod},
        IgnoredEngineMethod{"Debug", std::nullopt, Mode::ShowIfFirstIgnoredMethod},
        IgnoredEngineMethod{"Asserts", std::nullopt, Mode::ShowIfFirstIgnoredMethod},
    };
    return methods;
}

std::string LogProcessor::MessageText(const std::optional<std::string>& message, const std::vector<std::string>& par) {
    if (!message) return {};
    if (par.empty()) return *message;
    fmt::dynamic_format_arg_store<fmt::format_context> arguments;
    for (const std::string& argument : par) arguments.push_back(argument);
    return fmt::vformat(*message, arguments);
}

std::string LogProcessor::ForwardedText(const std::string& channel, const std::string& text) {
    // The phone's log has no channels of its own, so the channel travels in the text.
    if (Engine::Runtime::HasCurrent() && Engine::Application::IsMobilePlatform()) return "[" + channel + "] " + text;
    return text;
}

void LogProcessor::Log(const std::string& channel, LogContext source, LogSeverity severity, const std::optional<std::string>& message,
                       const std::vector<std::string>& par, const std::source_location& caller) {
    ProcessorState& state = State();
    std::lock_guard lock(state.lock);
    if (state.alreadyLogging) return;
    ProcessingScope scope(state);
    for (const auto& filter : state.filters) {
        if (filter->ShouldDiscardLog(channel, source.Object(), severity, message, par)) return;
    }
    CallStack::Captured stack = CallStack::Capture(IgnoredList(), caller);
    if (stack.InEngineOnlyMethod) return;

    LogInfo info;
    info.Source = const_cast<Engine::Object*>(source.Object());
    info.Channel = channel;
    info.Severity = severity;
    info.Message = MessageText(message, par);
    info.Callstack = std::move(stack.Frames);
    info.OriginatingSourceLocation = std::move(stack.OriginatingFrame);
    const std::string text = info.Message;
    Record(state, std::move(info));

    if (!state.forwardMessages) return;
    const std::string forwarded = ForwardedText(channel, text);
    switch (severity) {
        case LogSeverity::Warning: Engine::Log::Warning(forwarded); break;
        case LogSeverity::Error: Engine::Log::Error(forwarded); break;
        case LogSeverity::Message:
        case LogSeverity::ExternalLogger: Engine::Log::Info(forwarded); break;
    }
}

void LogProcessor::AddLogListener(const std::shared_ptr<ILogListener>& listener, bool populateWithExistingMessages) {
    if (!listener) return;
    ProcessorState& state = State();
    std::lock_guard lock(state.lock);
    if (populateWithExistingMessages) {
        // The replay walks a copy with the flag set: a listener that logs while it is filled
        // neither changes the list under the walk nor records a message.
        const std::vector<LogInfo> existing(state.recentMessages.begin(), state.recentMessages.end());
        const bool wasLogging = state.alreadyLogging;
        state.alreadyLogging = true;
        try {
            for (const LogInfo& info : existing) listener->Log(info);
        } catch (...) {
            state.alreadyLogging = wasLogging;
            throw;
        }
        state.alreadyLogging = wasLogging;
    }
    for (const auto& weak : state.logListeners) {
        if (weak.lock() == listener) return;
    }
    state.logListeners.push_back(listener);
}

void LogProcessor::AddFilter(const std::shared_ptr<IFilter>& filter) {
    if (!filter) return;
    ProcessorState& state = State();
    std::lock_guard lock(state.lock);
    state.filters.push_back(filter);
}

bool LogProcessor::ForwardMessages() {
    ProcessorState& state = State();
    std::lock_guard lock(state.lock);
    return state.forwardMessages;
}

void LogProcessor::SetForwardMessages(bool forward) {
    ProcessorState& state = State();
    std::lock_guard lock(state.lock);
    state.forwardMessages = forward;
}

std::vector<LogInfo> LogProcessor::RecentMessages() {
    ProcessorState& state = State();
    std::lock_guard lock(state.lock);
    return {state.recentMessages.begin(), state.recentMessages.end()};
}

void LogProcessor::LoggerProcessorInit() {}

void LogProcessor::AttachLoggerToEngineLogger() {
    ProcessorState& state = State();
    std::lock_guard lock(state.lock);
    state.engineListener.Reset();
    state.startTick = std::chrono::steady_clock::now();
    state.stampTimes = true;
    if (!state.engineMessageRegex) state.engineMessageRegex.emplace(R"((.*)\((\d+).*\))");
    state.engineListener = Engine::Log::AddListener(&LogProcessor::EngineLogHandler);
}

void LogProcessor::DetachLoggerFromEngineLogger() {
    ProcessorState& state = State();
    std::lock_guard lock(state.lock);
    state.engineListener.Reset();
    state.stampTimes = false;
}

void LogProcessor::EngineLogHandler(Engine::LogLevel level, const std::string& message) {
    ProcessorState& state = State();
    std::lock_guard lock(state.lock);
    // Our own forwarded line comes back here while its message is being processed.
    if (state.alreadyLogging) return;
    ProcessingScope scope(state);
    CallStack::Captured stack = CallStack::Capture(IgnoredList(), std::source_location::current());
    if (stack.InEngineOnlyMethod) return;
    const LogSeverity severity = level == Engine::LogLevel::Error     ? LogSeverity::Error
                                 : level == Engine::LogLevel::Warning ? LogSeverity::Warning
                                                                      : LogSeverity::Message;
    // A short error or warning naming "file(line)" points at its place in the first frame.
    std::smatch match;
    if (severity != LogSeverity::Message && message.size() <= 100 && state.engineMessageRegex &&
        std::regex_match(message, match, *state.engineMessageRegex)) {
        int line = 0;
        try {
            line = std::stoi(match[2].str());
        } catch (const std::exception&) {
            line = 0;
        }
        stack.Frames.insert(stack.Frames.begin(), LogStackFrame::FromText(message, match[1].str(), line));
    }
    LogInfo info;
    info.Severity = severity;
    info.Message = message;
    info.OriginatingSourceLocation = stack.Frames.empty() ? std::nullopt : std::optional<LogStackFrame>(stack.Frames.front());
    info.Callstack = std::move(stack.Frames);
    Record(state, std::move(info));
}

std::vector<LogStackFrame> LogProcessor::GetCallstackFromEngineLog(const std::string& stackTrace) {
    static const std::regex line(R"((.*)\.(.*)\s*\(.*\(at (.*):(\d+))");
    std::vector<LogStackFrame> frames;
    size_t from = 0;
    while (from <= stackTrace.size()) {
        size_t end = stackTrace.find(EngineInternalNewLine, from);
        if (end == std::string::npos) end = stackTrace.size();
        const std::string text = stackTrace.substr(from, end - from);
        std::smatch match;
        LogStackFrame frame;
        if (std::regex_search(text, match, line)) {
            int32_t number = 0;
            try {
                number = std::stoi(match[4].str());
            } catch (const std::exception&) {
                number = 0;
            }
            std::string method = match[2].str();
            while (!method.empty() && std::isspace(static_cast<unsigned char>(method.back())) != 0) method.pop_back();
            frame = LogStackFrame(method, match[1].str(), "", number, match[3].str());
        } else {
            frame = LogStackFrame::FromText(text);
        }
        if (!frame.FormattedMethodNameWithFileName.empty()) frames.push_back(std::move(frame));
        from = end + 1;
    }
    return frames;
}

double LogProcessor::GetRelativeTime() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - State().startTick).count();
}

std::string LogProcessor::ConvertDirectorySeparatorsFromEngineToOS(std::string path) {
    const char separator = static_cast<char>(std::filesystem::path::preferred_separator);
    for (char& c : path) {
        if (c == EngineInternalDirectorySeparator) c = separator;
    }
    return path;
}

}  // namespace Velmora::Core::Logger
