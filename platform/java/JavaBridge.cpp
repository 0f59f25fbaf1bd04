#include "platform/java/JavaBridge.h"

#include <map>
#include <mutex>

namespace Engine::Platform {

namespace {

struct Registry {
    std::mutex mutex;
    std::map<std::string, std::shared_ptr<IJavaClass>, std::less<>> classes;
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

}  // namespace

void JavaBridge::RegisterFakeClass(std::string name, std::shared_ptr<IJavaClass> fake) {
    Registry& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    registry.classes[std::move(name)] = std::move(fake);
}

void JavaBridge::RemoveFakeClass(std::string_view name) {
    Registry& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    if (auto found = registry.classes.find(name); found != registry.classes.end()) registry.classes.erase(found);
}

void JavaBridge::ClearFakeClasses() {
    Registry& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    registry.classes.clear();
}

std::shared_ptr<IJavaClass> JavaBridge::FindClass(std::string_view name) {
    Registry& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    const auto found = registry.classes.find(name);
    return found == registry.classes.end() ? nullptr : found->second;
}

}  // namespace Engine::Platform
