#pragma once

#include <functional>

namespace Velmora::Core::Internal {

// Process-wide state of the foundation (singleton lookups, the global buses) belongs to one
// runtime. Each piece registers how to put itself back on first use; the foundation's first
// start-up hook resets them all, so a process that runs several runtimes one after another
// (a test binary run directly) starts each one afresh. Any thread may register.
class StaticStateRegistry {
public:
    static void Add(std::function<void()> reset);
    // Main thread, before anything of the new runtime runs.
    static void ResetAll();
};

}  // namespace Velmora::Core::Internal
