#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "foundation/logging/logger/LogSeverity.h"

namespace Velmora::Core::Logger {

// Asked before a message is processed; true discards it. The cheap way to silence a channel.
class IFilter {
public:
    virtual ~IFilter() = default;
    virtual bool ShouldDiscardLog(const std::string& channel, const Engine::Object* source, LogSeverity severity,
                                  const std::optional<std::string>& message, const std::vector<std::string>& par) = 0;
};

}  // namespace Velmora::Core::Logger
