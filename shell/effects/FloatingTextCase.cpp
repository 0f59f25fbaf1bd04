#include "shell/effects/FloatingTextCase.h"

#include "engine/core/Object.h"

namespace Velmora::BlockGame {

void FloatingTextCase::Init(Engine::Transform* poolParent) {
    if (floatingTextPool || !floatingTextBehavior) return;
    floatingTextPool = std::make_shared<Engine::ObjectPool>(floatingTextBehavior->GetObject(), "FloatingText_" + name, poolParent);
}

void FloatingTextCase::DestroyPool() {
    if (floatingTextPool) floatingTextPool->Clear();
    floatingTextPool.reset();
}

}  // namespace Velmora::BlockGame
