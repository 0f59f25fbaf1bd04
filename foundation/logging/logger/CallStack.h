#pragma once

#include <optional>
#include <source_location>
#include <vector>

#include "foundation/logging/logger/IgnoredEngineMethod.h"
#include "foundation/logging/logger/LogStackFrame.h"

namespace Velmora::Core::Logger {

// The call stack of the logging thread, innermost frame first, read from the machine stack
// (names come from the executable's exported symbols) with the logging call's own source
// location on its innermost frame. Frames of the logger itself and of methods marked
// StackTraceIgnore are left out, and the ignored engine methods are hidden by their modes.
class CallStack {
public:
    struct Captured {
        std::vector<LogStackFrame> Frames;
        // The innermost frame that matched no ignored engine method.
        std::optional<LogStackFrame> OriginatingFrame;
        // A method marked LogEngineOnly is running on this thread.
        bool InEngineOnlyMethod = false;
    };

    static Captured Capture(const std::vector<IgnoredEngineMethod>& ignoredEngineMethods, const std::source_location& caller);
    // Reads "Ns::Type::Method(int, float)" into a frame.
    static LogStackFrame FrameFromSymbol(const std::string& demangled, int lineNumber = 0, const std::string& fileName = {});

    // Used by the method markers.
    static void PushIgnored(const char* functionName);
    static void PopIgnored();
    static void EnterEngineOnly();
    static void LeaveEngineOnly();
};

}  // namespace Velmora::Core::Logger
