#include "foundation/logging/Debug.h"

#include <string>

#include "engine/core/Object.h"
#include "engine/log/Log.h"

namespace Velmora {

void Debug::Write(Engine::LogLevel level, std::string_view message, LogContext context, std::string_view channel) {
    std::string line;
    if (!channel.empty()) line = fmt::format("[{}] ", channel);
    line += message;
    if (context.Object() != nullptr) line += fmt::format(" (on \"{}\")", context.Object()->Name());
    Engine::Log::Write(level, line);
}

void Debug::WriteException(const std::exception_ptr& exception, LogContext context, std::string_view channel) {
    if (!exception) return;
    try {
        std::rethrow_exception(exception);
    } catch (const std::exception& error) {
        Write(Engine::LogLevel::Error, error.what(), context, channel);
    } catch (...) {
        Write(Engine::LogLevel::Error, "An exception of an unknown type was thrown", context, channel);
    }
}

void Debug::WriteFailedAssertion(std::string_view message, LogContext context) {
    Write(Engine::LogLevel::Error, fmt::format("{}: {}", AssertionFailed, message), context, {});
}

}  // namespace Velmora
