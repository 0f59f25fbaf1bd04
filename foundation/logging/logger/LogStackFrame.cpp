#include "foundation/logging/logger/LogStackFrame.h"

#include <algorithm>
#include <cctype>

#include <fmt/format.h>

namespace Velmora::Core::Logger {

namespace {

// A path from its "Assets" folder on (any case), when that word comes after the first character.
std::string ShortFilePart(const std::string& fileName) {
    std::string lower = fileName;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const size_t at = lower.find("assets", 1);
    return at == std::string::npos ? fileName : fileName.substr(at);
}

}  // namespace

LogStackFrame::LogStackFrame(std::string methodName, std::string declaringType, std::string parameterSig, int32_t lineNumber,
                             std::string fileName)
    : MethodName(std::move(methodName)),
      DeclaringType(std::move(declaringType)),
      ParameterSig(std::move(parameterSig)),
      LineNumber(lineNumber),
      FileName(std::move(fileName)) {
    FormattedMethodName = fmt::format("{}.{}({})", DeclaringType, MethodName, ParameterSig);
    FormattedFileName = fmt::format("{}:{}", ShortFilePart(FileName), LineNumber);
    FormattedMethodNameWithFileName = fmt::format("{} (at {})", FormattedMethodName, FormattedFileName);
}

LogStackFrame LogStackFrame::FromText(const std::string& text, std::string fileName, int32_t lineNumber) {
    LogStackFrame frame;
    frame.FileName = std::move(fileName);
    frame.LineNumber = lineNumber;
    frame.FormattedMethodName = text;
    frame.FormattedFileName = text;
    frame.FormattedMethodNameWithFileName = text;
    return frame;
}

}  // namespace Velmora::Core::Logger
