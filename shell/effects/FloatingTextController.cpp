#include "shell/effects/FloatingTextController.h"

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"
#include "foundation/logging/Debug.h"
#include "shell/save/StringKey.h"

namespace Velmora::BlockGame {

namespace {

struct FloatingTextState {
    explicit FloatingTextState(Engine::Runtime&) {}

    Engine::Ref<FloatingTextController> floatingTextController;
};

FloatingTextState& State() { return Engine::Runtime::Current().GetService<FloatingTextState>(); }

}  // namespace

void FloatingTextController::Init() {
    State().floatingTextController = this;
    floatingTextLink.clear();
    for (FloatingTextCase& floatingTextCase : floatingTextCases) {
        if (floatingTextCase.Name().empty()) {
            Debug::LogError("[Floating Text Controller]: A floating text needs a unique name!", this);
            continue;
        }
        if (floatingTextCase.FloatingTextBehavior() == nullptr) {
            Debug::LogError("[Floating Text Controller]: Floating text " + floatingTextCase.Name() + " has no behaviour linked!", this);
            continue;
        }
        const int key = StringKey(floatingTextCase.Name());
        if (floatingTextLink.contains(key)) {
            // Scene set-up goes on: the first kind of that name stays.
            Debug::LogError("[Floating Text Controller]: Floating text " + floatingTextCase.Name() + " is listed twice!", this);
            continue;
        }
        floatingTextCase.Init(&GetTransform());
        floatingTextLink.emplace(key, floatingTextCase);
    }
}

void FloatingTextController::Unload() {
    for (const FloatingTextCase& floatingTextCase : floatingTextCases) {
        if (Engine::ObjectPool* pool = floatingTextCase.FloatingTextPool()) pool->ReturnAll();
    }
}

const FloatingTextCase* FloatingTextController::GetCase(int nameKey) {
    FloatingTextController* controller = State().floatingTextController.Get();
    if (controller == nullptr) return nullptr;
    const auto found = controller->floatingTextLink.find(nameKey);
    return found == controller->floatingTextLink.end() ? nullptr : &found->second;
}

FloatingTextBaseBehavior* FloatingTextController::SpawnFloatingText(int nameKey, const std::string& text, Engine::Vector3 position,
                                                                    float rotation, float scaleMultiplier, Engine::Color color) {
    const FloatingTextCase* floatingTextCase = GetCase(nameKey);
    if (floatingTextCase == nullptr || floatingTextCase->FloatingTextPool() == nullptr) return nullptr;
    Engine::Object* copy = floatingTextCase->FloatingTextPool()->Take();
    if (copy == nullptr) return nullptr;
    Engine::Transform& transform = copy->GetTransform();
    transform.SetPosition(position);
    transform.SetRotation(rotation);
    copy->SetActive(true);
    FloatingTextBaseBehavior* behavior = copy->GetComponent<FloatingTextBaseBehavior>();
    if (behavior != nullptr) behavior->Activate(text, scaleMultiplier, color);
    return behavior;
}

FloatingTextBaseBehavior* FloatingTextController::SpawnFloatingText(std::string_view name, const std::string& text,
                                                                    Engine::Vector3 position, float rotation, float scaleMultiplier,
                                                                    Engine::Color color) {
    return SpawnFloatingText(StringKey(name), text, position, rotation, scaleMultiplier, color);
}

FloatingTextBaseBehavior* FloatingTextController::SpawnFloatingText(int nameKey, Engine::Vector3 position) {
    return SpawnFloatingText(nameKey, std::string(), position);
}

FloatingTextBaseBehavior* FloatingTextController::SpawnFloatingText(std::string_view name, Engine::Vector3 position) {
    return SpawnFloatingText(StringKey(name), std::string(), position);
}

void FloatingTextController::OnDestroy() {
    for (FloatingTextCase& floatingTextCase : floatingTextCases) floatingTextCase.DestroyPool();
    floatingTextLink.clear();
}

}  // namespace Velmora::BlockGame
