#include "foundation/logging/logger/CallStack.h"

#include <cxxabi.h>
#include <execinfo.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "foundation/logging/logger/MethodMarkers.h"

namespace Velmora::Core::Logger {

namespace {

struct ThreadMarkers {
    std::vector<std::string_view> ignoredFunctions;
    int engineOnlyDepth = 0;
};

ThreadMarkers& Markers() {
    thread_local ThreadMarkers markers;
    return markers;
}

constexpr int MaxFrames = 64;

// Names of code addresses never change while the program runs, and resolving them is most of
// the cost of a capture: each address is resolved once. Capture runs under the processor's
// lock, and the lock also guards this cache.
struct ResolvedFrame {
    std::string demangled;
    LogStackFrame frame;
};

std::unordered_map<void*, ResolvedFrame>& ResolvedFrames() {
    static auto* frames = new std::unordered_map<void*, ResolvedFrame>();
    return *frames;
}

std::string Demangle(const char* symbolLine);

const ResolvedFrame& Resolve(void* address) {
    auto& cache = ResolvedFrames();
    const auto found = cache.find(address);
    if (found != cache.end()) return found->second;
    std::unique_ptr<char*, decltype(&std::free)> symbols(backtrace_symbols(&address, 1), &std::free);
    ResolvedFrame frame;
    if (symbols) {
        frame.demangled = Demangle(symbols.get()[0]);
        frame.frame = frame.demangled.empty() ? LogStackFrame::FromText(symbols.get()[0]) : CallStack::FrameFromSymbol(frame.demangled);
    }
    return cache.emplace(address, std::move(frame)).first->second;
}
constexpr std::string_view LoggerNamespace = "Velmora.Core.Logger.";

// "binary(_ZN3Foo3BarEv+0x12) [0x...]" gives "Foo::Bar()"; a frame without a name gives "".
std::string Demangle(const char* symbolLine) {
    const std::string_view line(symbolLine);
    const size_t open = line.find('(');
    const size_t plus = line.find('+', open == std::string_view::npos ? 0 : open);
    if (open == std::string_view::npos || plus == std::string_view::npos || plus == open + 1) return {};
    const std::string mangled(line.substr(open + 1, plus - open - 1));
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> demangled(abi::__cxa_demangle(mangled.c_str(), nullptr, nullptr, &status), &std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : mangled;
}

std::string Dotted(std::string_view scoped) {
    std::string dotted;
    for (size_t i = 0; i < scoped.size(); ++i) {
        if (scoped.compare(i, 2, "::") == 0) {
            dotted += '.';
            ++i;
        } else {
            dotted += scoped[i];
        }
    }
    return dotted;
}

std::string ShortName(const std::string& declaringType) {
    const size_t dot = declaringType.rfind('.');
    return dot == std::string::npos ? declaringType : declaringType.substr(dot + 1);
}

bool IsMarkedIgnored(const std::string& demangled) {
    for (std::string_view function : Markers().ignoredFunctions) {
        // The marker's name carries the return type in front: "void Ns::Type::Method(int)".
        if (!demangled.empty() && function.ends_with(demangled)) return true;
    }
    return false;
}

IgnoredEngineMethod::Mode ModeOf(const LogStackFrame& frame, const std::vector<IgnoredEngineMethod>& ignored) {
    const std::string type = ShortName(frame.DeclaringType);
    for (const IgnoredEngineMethod& entry : ignored) {
        if (entry.DeclaringTypeName == type && (!entry.MethodName || *entry.MethodName == frame.MethodName)) return entry.ShowHideMode;
    }
    return IgnoredEngineMethod::Mode::Show;
}

}  // namespace

LogStackFrame CallStack::FrameFromSymbol(const std::string& demangled, int lineNumber, const std::string& fileName) {
    // The parameter list opens at the first parenthesis outside template brackets.
    int depth = 0;
    size_t open = std::string::npos;
    for (size_t i = 0; i < demangled.size(); ++i) {
        if (demangled[i] == '<') ++depth;
        if (demangled[i] == '>') --depth;
        if (demangled[i] == '(' && depth == 0 && i > 0) {
            open = i;
            break;
        }
    }
    std::string qualified = open == std::string::npos ? demangled : demangled.substr(0, open);
    // A template's symbol carries its return type in front ("void Ns::f<int>"): keep the name.
    depth = 0;
    for (size_t i = qualified.size(); i-- > 0;) {
        if (qualified[i] == '>') ++depth;
        if (qualified[i] == '<') --depth;
        if (qualified[i] == ' ' && depth == 0) {
            qualified = qualified.substr(i + 1);
            break;
        }
    }
    const size_t close = open == std::string::npos ? std::string::npos : demangled.rfind(')');
    const std::string parameters = close == std::string::npos ? "" : demangled.substr(open + 1, close - open - 1);
    const size_t scope = qualified.rfind("::");
    const std::string method = scope == std::string::npos ? qualified : qualified.substr(scope + 2);
    const std::string type = scope == std::string::npos ? "" : Dotted(qualified.substr(0, scope));
    return LogStackFrame(method, type, parameters, lineNumber, fileName);
}

CallStack::Captured CallStack::Capture(const std::vector<IgnoredEngineMethod>& ignoredEngineMethods, const std::source_location& caller) {
    Captured captured;
    if (Markers().engineOnlyDepth > 0) {
        captured.InEngineOnlyMethod = true;
        return captured;
    }
    void* addresses[MaxFrames];
    const int count = backtrace(addresses, MaxFrames);

    // Everything up to the outermost frame of the logger itself is logging code, named or not
    // (helpers without exported names, sanitizer frames).
    int firstCallerFrame = 0;
    for (int index = 0; index < count; ++index) {
        if (Resolve(addresses[index]).frame.DeclaringType.starts_with(LoggerNamespace)) firstCallerFrame = index + 1;
    }
    // Walked from the thread's entry inward, as the modes are defined in that direction.
    bool metShowIfFirst = false;
    std::vector<std::pair<LogStackFrame, bool>> outward;
    for (int index = count - 1; index >= firstCallerFrame; --index) {
        const ResolvedFrame& resolved = Resolve(addresses[index]);
        const std::string& demangled = resolved.demangled;
        if (IsMarkedIgnored(demangled)) continue;
        LogStackFrame frame = resolved.frame;
        const IgnoredEngineMethod::Mode mode = ModeOf(frame, ignoredEngineMethods);
        IgnoredEngineMethod::Mode effective = mode;
        if (mode == IgnoredEngineMethod::Mode::ShowIfFirstIgnoredMethod) {
            effective = metShowIfFirst ? IgnoredEngineMethod::Mode::Hide : IgnoredEngineMethod::Mode::Show;
            metShowIfFirst = true;
        }
        if (effective == IgnoredEngineMethod::Mode::Show) outward.emplace_back(std::move(frame), mode == IgnoredEngineMethod::Mode::Show);
    }
    std::reverse(outward.begin(), outward.end());
    // The innermost frame is the logging call's caller: give it the call's file and line.
    if (!outward.empty()) {
        LogStackFrame& innermost = outward.front().first;
        if (innermost.MethodName.empty()) {
            innermost.FileName = caller.file_name();
            innermost.LineNumber = static_cast<int32_t>(caller.line());
        } else {
            innermost = LogStackFrame(innermost.MethodName, innermost.DeclaringType, innermost.ParameterSig,
                                      static_cast<int32_t>(caller.line()), caller.file_name());
        }
    }
    for (auto& [frame, ownModeShow] : outward) {
        if (ownModeShow && !captured.OriginatingFrame) captured.OriginatingFrame = frame;
        captured.Frames.push_back(std::move(frame));
    }
    return captured;
}

void CallStack::PushIgnored(const char* functionName) { Markers().ignoredFunctions.emplace_back(functionName); }
void CallStack::PopIgnored() { Markers().ignoredFunctions.pop_back(); }
void CallStack::EnterEngineOnly() { ++Markers().engineOnlyDepth; }
void CallStack::LeaveEngineOnly() { --Markers().engineOnlyDepth; }

StackTraceIgnore::StackTraceIgnore(std::source_location location) { CallStack::PushIgnored(location.function_name()); }
StackTraceIgnore::~StackTraceIgnore() { CallStack::PopIgnored(); }
LogEngineOnly::LogEngineOnly() { CallStack::EnterEngineOnly(); }
LogEngineOnly::~LogEngineOnly() { CallStack::LeaveEngineOnly(); }

}  // namespace Velmora::Core::Logger
