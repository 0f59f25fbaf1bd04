#pragma once

#include <optional>
#include <string>

namespace Velmora::Core::Logger {

// An engine method left out of recorded call stacks: Hide always, ShowIfFirstIgnoredMethod
// only after the first such frame counted from the thread's entry.
struct IgnoredEngineMethod {
    enum class Mode { Show = 0, ShowIfFirstIgnoredMethod = 1, Hide = 2 };

    std::string DeclaringTypeName;
    // Empty matches every method of the type.
    std::optional<std::string> MethodName;
    Mode ShowHideMode = Mode::Show;
};

}  // namespace Velmora::Core::Logger
