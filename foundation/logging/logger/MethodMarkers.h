#pragma once

#include <source_location>
#include <string_view>

namespace Velmora::Core::Logger {

// Markers a method places first in its body, as scope guards: while it runs, the call-stack
// capture of this thread knows it is on the stack.
//
// StackTraceIgnore: the method's frames are left out of recorded call stacks.
class StackTraceIgnore {
public:
    explicit StackTraceIgnore(std::source_location location = std::source_location::current());
    ~StackTraceIgnore();
    StackTraceIgnore(const StackTraceIgnore&) = delete;
    StackTraceIgnore& operator=(const StackTraceIgnore&) = delete;
};

// LogEngineOnly: every message logged while the method runs is dropped by the processor.
class LogEngineOnly {
public:
    LogEngineOnly();
    ~LogEngineOnly();
    LogEngineOnly(const LogEngineOnly&) = delete;
    LogEngineOnly& operator=(const LogEngineOnly&) = delete;
};

}  // namespace Velmora::Core::Logger
