#pragma once

#include <filesystem>
#include <functional>
#include <mutex>
#include <set>
#include <string>

namespace Engine::Platform {

// One of the maker's native libraries, found by name ("vlservices" is "libvlservices.so") in the
// native library folder: the executable's own folder unless a test moves it. The library is
// loaded when its first symbol is asked for and never unloaded, so a symbol stays valid for the
// life of the process. What cannot be loaded or found is logged once. Any thread.
class NativeLibrary {
public:
    // Runs once, right after the library was loaded, before any symbol is handed out.
    using OnLoaded = std::function<void(NativeLibrary&)>;

    NativeLibrary(std::string name, OnLoaded onLoaded = {});
    NativeLibrary(const NativeLibrary&) = delete;
    NativeLibrary& operator=(const NativeLibrary&) = delete;

    const std::string& Name() const { return name; }
    std::string FileName() const { return "lib" + name + ".so"; }

    // True once a load was tried and failed (the library stays unavailable for this process).
    bool LoadFailed();

    // The address of an exported symbol, or null when the library or the symbol is missing.
    void* FindSymbol(const std::string& symbol);

    static std::filesystem::path Folder();
    // Takes effect for libraries not loaded yet.
    static void SetFolder(std::filesystem::path folder);

private:
    // Under the lock.
    void* Handle();

    const std::string name;
    const OnLoaded onLoaded;
    std::recursive_mutex mutex;
    bool loadTried = false;
    void* handle = nullptr;
    std::set<std::string> missingSymbols;
};

}  // namespace Engine::Platform
