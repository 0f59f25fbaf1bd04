#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/serialization/nrbf/DateTimeValue.h"
#include "foundation/logging/logger/LogSeverity.h"
#include "foundation/logging/logger/LogStackFrame.h"

namespace Velmora::Core::Logger {

// One processed message. The time fields are filled only while the engine log is attached
// (an authoring setup); in the player they stay zero and empty.
struct LogInfo {
    // Reads as empty once the object is gone; read it on the main thread only.
    Engine::Ref<Engine::Object> Source;
    std::string Channel;
    LogSeverity Severity = LogSeverity::Message;
    std::string Message;
    // Innermost frame first.
    std::vector<LogStackFrame> Callstack;
    std::optional<LogStackFrame> OriginatingSourceLocation;
    double RelativeTimeStamp = 0.0;
    std::string RelativeTimeStampAsString;
    Engine::Nrbf::DateTimeValue AbsoluteTimeStamp;
    std::string AbsoluteTimeStampAsString;
};

}  // namespace Velmora::Core::Logger
