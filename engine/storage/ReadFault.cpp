#include "engine/storage/ReadFault.h"

#include <algorithm>
#include <mutex>
#include <vector>

namespace Engine {

namespace {

struct Faults {
    std::mutex mutex;
    std::vector<const ReadFault*> active;
};

Faults& ActiveFaults() {
    static Faults faults;
    return faults;
}

}  // namespace

ReadFault::ReadFault(std::filesystem::path path_, int errorNumber_) : path(path_.lexically_normal()), errorNumber(errorNumber_) {
    Faults& faults = ActiveFaults();
    std::lock_guard lock(faults.mutex);
    faults.active.push_back(this);
}

ReadFault::~ReadFault() {
    Faults& faults = ActiveFaults();
    std::lock_guard lock(faults.mutex);
    std::erase(faults.active, this);
}

int ReadFault::For(const std::filesystem::path& path) {
    Faults& faults = ActiveFaults();
    std::lock_guard lock(faults.mutex);
    if (faults.active.empty()) return 0;
    const std::filesystem::path normal = path.lexically_normal();
    const auto found = std::find_if(faults.active.rbegin(), faults.active.rend(),
                                    [&](const ReadFault* fault) { return fault->path == normal; });
    return found != faults.active.rend() ? (*found)->errorNumber : 0;
}

}  // namespace Engine
