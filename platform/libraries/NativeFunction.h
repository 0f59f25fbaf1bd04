#pragma once

#include <atomic>
#include <string>

#include "platform/libraries/NativeLibrary.h"

namespace Engine::Platform {

// One C entry point of a native library, bound by name on its first use. Get answers null when
// the library or the entry point is missing (the library logs that once). Tests replace the
// entry point with a fake of the same signature, or with nothing to stand for a library that
// lacks it. Any thread.
template <class Function>
class NativeFunction {
public:
    NativeFunction(NativeLibrary& library_, std::string name_) : library(library_), name(std::move(name_)) {}
    NativeFunction(const NativeFunction&) = delete;
    NativeFunction& operator=(const NativeFunction&) = delete;

    Function Get() {
        if (replacedWithNothing.load()) return nullptr;
        if (Function replaced = fake.load()) return replaced;
        if (!bindTried.load()) {
            bound.store(reinterpret_cast<Function>(library.FindSymbol(name)));
            bindTried.store(true);
        }
        return bound.load();
    }

    const std::string& Name() const { return name; }

    // Null goes back to the library's entry point.
    void Replace(Function replacement) {
        replacedWithNothing.store(false);
        fake.store(replacement);
    }
    void ReplaceWithNothing() { replacedWithNothing.store(true); }

private:
    NativeLibrary& library;
    const std::string name;
    std::atomic<Function> bound{nullptr};
    std::atomic<bool> bindTried{false};
    std::atomic<Function> fake{nullptr};
    std::atomic<bool> replacedWithNothing{false};
};

}  // namespace Engine::Platform
