#pragma once

#include <cstdint>

namespace Velmora::Core::Logger {

// ExternalLogger marks a message meant for an external reporting listener; the engine log
// shows it as information.
enum class LogSeverity : int32_t { Message = 0, Warning = 1, Error = 2, ExternalLogger = 3 };

}  // namespace Velmora::Core::Logger
