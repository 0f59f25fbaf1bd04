#pragma once

#include <cstdint>
#include <string>

namespace Velmora::Core::Logger {

// One frame of a recorded call stack, with its display forms made once.
class LogStackFrame {
public:
    LogStackFrame() = default;
    LogStackFrame(std::string methodName, std::string declaringType, std::string parameterSig, int32_t lineNumber,
                  std::string fileName);
    // A frame shown as a line of text, for stack lines that could not be read.
    static LogStackFrame FromText(const std::string& text, std::string fileName = {}, int32_t lineNumber = 0);

    std::string MethodName;
    // Namespace and type, dotted.
    std::string DeclaringType;
    std::string ParameterSig;
    int32_t LineNumber = 0;
    std::string FileName;
    std::string FormattedMethodNameWithFileName;
    std::string FormattedMethodName;
    std::string FormattedFileName;
};

}  // namespace Velmora::Core::Logger
