#include "engine/log/Log.h"

#include <memory>
#include <mutex>

#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include "engine/events/CallbackRegistry.h"

namespace Engine {

namespace {

struct LogState {
    std::mutex mutex;
    std::shared_ptr<spdlog::logger> logger;
    std::shared_ptr<spdlog::sinks::sink> fileSink;
    std::shared_ptr<spdlog::sinks::sink> consoleSink;
    CallbackRegistry<void(LogLevel, const std::string&)> listeners;
};

LogState& State() {
    static LogState* state = [] {
        auto* created = new LogState();  // never destroyed: threads may log during static teardown
        created->consoleSink = std::make_shared<spdlog::sinks::stderr_color_sink_mt>();
        created->logger = std::make_shared<spdlog::logger>("stonewake", created->consoleSink);
        created->logger->set_pattern("[%H:%M:%S.%e] [%l] %v");
        created->logger->set_level(spdlog::level::info);
        created->logger->flush_on(spdlog::level::warn);
        return created;
    }();
    return *state;
}

spdlog::level::level_enum ToSpdlog(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return spdlog::level::info;
        case LogLevel::Warning: return spdlog::level::warn;
        case LogLevel::Error: return spdlog::level::err;
    }
    return spdlog::level::info;
}

}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
    LogState& state = State();
    {
        std::lock_guard lock(state.mutex);
        state.logger->log(ToSpdlog(level), "{}", message);
    }
    // Listeners run outside the lock, so one may log in turn; one removed meanwhile is skipped.
    CallbackRegistry<void(LogLevel, const std::string&)>::Snapshot listeners;
    state.listeners.TakeSnapshot(listeners);
    if (listeners.empty()) return;
    const std::string text(message);
    for (const auto& listener : listeners) {
        if (!listener->Removed()) listener->Callback()(level, text);
    }
}

void Log::OpenFile(const std::filesystem::path& folder) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    if (state.fileSink) {
        auto& sinks = state.logger->sinks();
        std::erase(sinks, state.fileSink);
        state.fileSink.reset();
    }
    try {
        std::filesystem::create_directories(folder);
        // The previous run's log is kept beside the new one: it may hold why a save was kept aside.
        std::error_code noPreviousLog;
        std::filesystem::rename(folder / "log.txt", folder / "log.1.txt", noPreviousLog);
        state.fileSink = std::make_shared<spdlog::sinks::basic_file_sink_mt>((folder / "log.txt").string(), true);
        state.logger->sinks().push_back(state.fileSink);
    } catch (const std::exception& error) {
        state.logger->error("Cannot open the log file in {}: {}", folder.string(), error.what());
    }
}

void Log::CloseFile() {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    if (!state.fileSink) return;
    std::erase(state.logger->sinks(), state.fileSink);
    state.fileSink.reset();
}

void Log::SetConsoleLevel(LogLevel level) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    state.consoleSink->set_level(ToSpdlog(level));
}

CallbackHandle Log::AddListener(Listener listener) { return State().listeners.Add(std::move(listener)); }

}  // namespace Engine
