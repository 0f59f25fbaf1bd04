#include "foundation/startup/StaticStateRegistry.h"

#include <mutex>
#include <vector>

namespace Velmora::Core::Internal {

namespace {

struct Registry {
    std::mutex mutex;
    std::vector<std::function<void()>> resets;
};

Registry& Instance() {
    static Registry registry;
    return registry;
}

}  // namespace

void StaticStateRegistry::Add(std::function<void()> reset) {
    Registry& registry = Instance();
    std::lock_guard lock(registry.mutex);
    registry.resets.push_back(std::move(reset));
}

void StaticStateRegistry::ResetAll() {
    Registry& registry = Instance();
    std::vector<std::function<void()>> resets;
    {
        std::lock_guard lock(registry.mutex);
        resets = registry.resets;
    }
    for (const auto& reset : resets) reset();
}

}  // namespace Velmora::Core::Internal
