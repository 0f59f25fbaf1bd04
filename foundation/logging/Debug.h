#pragma once

#include <atomic>
#include <exception>
#include <string_view>
#include <utility>

#include <fmt/format.h>

#include "engine/log/LogLevel.h"
#include "engine/log/Logger.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "foundation/logging/LogContext.h"

namespace Velmora {

// The game's log facade: every subsystem writes its log lines here. In the shipped build
// (STONEWAKE_SHIPPING defined) the log, format, exception and assert operations discard their
// arguments; in every other build they write to the engine log. Nothing may depend on what is
// logged. Any thread; a context is read on the writing thread, so pass one only on the main
// thread. Format strings take numbered or plain placeholders ("{0}", "{}").
class Debug {
public:
#ifdef STONEWAKE_SHIPPING
    static constexpr bool Enabled = false;
#else
    static constexpr bool Enabled = true;
#endif

    static void Log(std::string_view message, LogContext context = {}, std::string_view channel = {}) {
        if constexpr (Enabled) Write(Engine::LogLevel::Info, message, context, channel);
    }
    static void LogWarning(std::string_view message, LogContext context = {}, std::string_view channel = {}) {
        if constexpr (Enabled) Write(Engine::LogLevel::Warning, message, context, channel);
    }
    static void LogError(std::string_view message, LogContext context = {}, std::string_view channel = {}) {
        if constexpr (Enabled) Write(Engine::LogLevel::Error, message, context, channel);
    }
    static void LogException(const std::exception& exception, LogContext context = {}, std::string_view channel = {}) {
        if constexpr (Enabled) Write(Engine::LogLevel::Error, exception.what(), context, channel);
    }
    static void LogException(const std::exception_ptr& exception, LogContext context = {}, std::string_view channel = {}) {
        if constexpr (Enabled) WriteException(exception, context, channel);
    }

    template <class... Args>
    static void LogFormat(fmt::format_string<Args...> format, Args&&... args) {
        if constexpr (Enabled) Write(Engine::LogLevel::Info, fmt::format(format, std::forward<Args>(args)...), {}, {});
    }
    template <class... Args>
    static void LogFormat(LogContext context, fmt::format_string<Args...> format, Args&&... args) {
        if constexpr (Enabled) Write(Engine::LogLevel::Info, fmt::format(format, std::forward<Args>(args)...), context, {});
    }
    // With the level chosen by the caller, as the engine's own format call takes it.
    template <class... Args>
    static void LogFormat(Engine::LogLevel level, LogContext context, fmt::format_string<Args...> format, Args&&... args) {
        if constexpr (Enabled) Write(level, fmt::format(format, std::forward<Args>(args)...), context, {});
    }
    template <class... Args>
    static void LogWarningFormat(fmt::format_string<Args...> format, Args&&... args) {
        if constexpr (Enabled) Write(Engine::LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...), {}, {});
    }
    template <class... Args>
    static void LogWarningFormat(LogContext context, fmt::format_string<Args...> format, Args&&... args) {
        if constexpr (Enabled) Write(Engine::LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...), context, {});
    }
    template <class... Args>
    static void LogErrorFormat(fmt::format_string<Args...> format, Args&&... args) {
        if constexpr (Enabled) Write(Engine::LogLevel::Error, fmt::format(format, std::forward<Args>(args)...), {}, {});
    }
    template <class... Args>
    static void LogErrorFormat(LogContext context, fmt::format_string<Args...> format, Args&&... args) {
        if constexpr (Enabled) Write(Engine::LogLevel::Error, fmt::format(format, std::forward<Args>(args)...), context, {});
    }

    // An assertion line is an error line; it never stops the program.
    static void LogAssertion(std::string_view message, LogContext context = {}) {
        if constexpr (Enabled) Write(Engine::LogLevel::Error, message, context, {});
    }
    template <class... Args>
    static void LogAssertionFormat(fmt::format_string<Args...> format, Args&&... args) {
        if constexpr (Enabled) Write(Engine::LogLevel::Error, fmt::format(format, std::forward<Args>(args)...), {}, {});
    }
    template <class... Args>
    static void LogAssertionFormat(LogContext context, fmt::format_string<Args...> format, Args&&... args) {
        if constexpr (Enabled) Write(Engine::LogLevel::Error, fmt::format(format, std::forward<Args>(args)...), context, {});
    }

    // A failed condition logs "Assertion failed" (with the message, when given) as an error.
    static void Assert(bool condition, LogContext context = {}) {
        if constexpr (Enabled) {
            if (!condition) Write(Engine::LogLevel::Error, AssertionFailed, context, {});
        }
    }
    static void Assert(bool condition, std::string_view message, LogContext context = {}) {
        if constexpr (Enabled) {
            if (!condition) WriteFailedAssertion(message, context);
        }
    }
    template <class... Args>
    static void AssertFormat(bool condition, fmt::format_string<Args...> format, Args&&... args) {
        if constexpr (Enabled) {
            if (!condition) WriteFailedAssertion(fmt::format(format, std::forward<Args>(args)...), {});
        }
    }
    template <class... Args>
    static void AssertFormat(bool condition, LogContext context, fmt::format_string<Args...> format, Args&&... args) {
        if constexpr (Enabled) {
            if (!condition) WriteFailedAssertion(fmt::format(format, std::forward<Args>(args)...), context);
        }
    }

    // Debug rays are shown only by an editor's scene view, which the player does not have; the
    // calls stay so that the code that draws them reads the same in every build.
    static void DrawRay(Engine::Vector3 /*start*/, Engine::Vector3 /*direction*/, Engine::Color /*colour*/ = Engine::Color::White(),
                        float /*duration*/ = 0.0f, bool /*depthTest*/ = true) {}
    static void DrawLine(Engine::Vector3 /*start*/, Engine::Vector3 /*end*/, Engine::Color /*colour*/ = Engine::Color::White(),
                         float /*duration*/ = 0.0f, bool /*depthTest*/ = true) {}

    // The player has no editor to pause nor a debugger to stop in, and a break must never end a
    // player's session: each call is counted, so a test can see that one happened.
    static void Break() { breaks.fetch_add(1, std::memory_order_relaxed); }
    static void DebugBreak() { debugBreaks.fetch_add(1, std::memory_order_relaxed); }
    static int BreakCount() { return breaks.load(std::memory_order_relaxed); }
    static int DebugBreakCount() { return debugBreaks.load(std::memory_order_relaxed); }

    // The developer console's flags; the player draws no console, so they are only kept.
    static void ClearDeveloperConsole() {}
    static bool developerConsoleEnabled() { return consoleEnabled.load(); }
    static void SetdeveloperConsoleEnabled(bool value) { consoleEnabled.store(value); }
    static bool developerConsoleVisible() { return consoleVisible.load(); }
    static void SetdeveloperConsoleVisible(bool value) { consoleVisible.store(value); }

    // Every build but the shipped one is a development build.
    static constexpr bool isDebugBuild() { return Enabled; }
    static Engine::Logger& engineLogger() { return Engine::Logger::Default(); }

    static constexpr std::string_view AssertionFailed = "Assertion failed";

private:
    static void Write(Engine::LogLevel level, std::string_view message, LogContext context, std::string_view channel);
    static void WriteException(const std::exception_ptr& exception, LogContext context, std::string_view channel);
    static void WriteFailedAssertion(std::string_view message, LogContext context);

    static inline std::atomic<int> breaks{0};
    static inline std::atomic<int> debugBreaks{0};
    static inline std::atomic<bool> consoleEnabled{false};
    static inline std::atomic<bool> consoleVisible{false};
};

}  // namespace Velmora
