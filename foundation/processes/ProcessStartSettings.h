#pragma once

#include <string>

namespace Velmora::Core {

// How to start a process: the program (found on PATH when it has no slash), its arguments as
// one text split by ProcessArguments' rules, and the folder it starts in (empty: ours). The
// output streams must be redirected for AsyncProcess to read them.
struct ProcessStartSettings {
    std::string FileName;
    std::string Arguments;
    std::string WorkingDirectory;
    bool RedirectStandardOutput = true;
    bool RedirectStandardError = true;
};

}  // namespace Velmora::Core
