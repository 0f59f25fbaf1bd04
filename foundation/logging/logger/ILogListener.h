#pragma once

#include "foundation/logging/logger/LogInfo.h"

namespace Velmora::Core::Logger {

// Receives every processed message, under the processor's lock, on the logging thread.
class ILogListener {
public:
    virtual ~ILogListener() = default;
    virtual void Log(const LogInfo& logInfo) = 0;
};

}  // namespace Velmora::Core::Logger
