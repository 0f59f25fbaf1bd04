#include "platform/libraries/NativeLibrary.h"

#include <dlfcn.h>
#include <unistd.h>

#include <system_error>

#include "engine/log/Log.h"
#include "engine/log/RunGuarded.h"

namespace Engine::Platform {

namespace {

std::filesystem::path ExecutableFolder() {
    std::error_code error;
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::current_path() : executable.parent_path();
}

struct FolderSetting {
    std::mutex mutex;
    std::filesystem::path folder;
    bool set = false;
};

FolderSetting& Setting() {
    static FolderSetting setting;
    return setting;
}

}  // namespace

NativeLibrary::NativeLibrary(std::string name_, OnLoaded onLoaded_) : name(std::move(name_)), onLoaded(std::move(onLoaded_)) {}

std::filesystem::path NativeLibrary::Folder() {
    FolderSetting& setting = Setting();
    std::lock_guard lock(setting.mutex);
    return setting.set ? setting.folder : ExecutableFolder();
}

void NativeLibrary::SetFolder(std::filesystem::path folder) {
    FolderSetting& setting = Setting();
    std::lock_guard lock(setting.mutex);
    setting.folder = std::move(folder);
    setting.set = true;
}

void* NativeLibrary::Handle() {
    if (loadTried) return handle;
    loadTried = true;
    const std::filesystem::path path = Folder() / FileName();
    // Never closed: callbacks handed to the library and the library's own threads must stay valid.
    handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        const char* why = dlerror();
        Log::Error("[NativeLibrary] \"{}\" is not available ({}); its calls do nothing", name, why != nullptr ? why : path.string());
        return nullptr;
    }
    if (onLoaded) RunGuarded("Setting up the native library \"" + name + "\"", [&] { onLoaded(*this); });
    return handle;
}

bool NativeLibrary::LoadFailed() {
    std::lock_guard lock(mutex);
    return loadTried && handle == nullptr;
}

void* NativeLibrary::FindSymbol(const std::string& symbol) {
    std::lock_guard lock(mutex);
    void* library = Handle();
    if (library == nullptr) return nullptr;
    void* address = dlsym(library, symbol.c_str());
    if (address == nullptr && missingSymbols.insert(symbol).second) {
        Log::Error("[NativeLibrary] \"{}\" has no entry point \"{}\"; the call does nothing", name, symbol);
    }
    return address;
}

}  // namespace Engine::Platform
