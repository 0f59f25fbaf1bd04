#include "engine/core/Component.h"

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"

namespace Engine {

Transform& Component::GetTransform() const { return owner->GetTransform(); }

void Component::SetEnabled(bool value) { Runtime::Current().SetComponentEnabled(*this, value); }

bool Component::IsActiveAndEnabled() const { return enableNotified && !destroyPending; }

void Component::RunStopHooks() {
    std::vector<std::function<void()>> stopping = std::move(stopHooks);
    stopHooks.clear();
    for (auto& stop : stopping) stop();
}

}  // namespace Engine
