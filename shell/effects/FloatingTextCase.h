#pragma once

#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/pool/ObjectPool.h"
#include "shell/effects/FloatingTextBaseBehavior.h"

namespace Velmora::BlockGame {

// One named kind of floating text: the behaviour on its template object and, once initialised,
// the pool of copies of that object. Main thread.
class FloatingTextCase {
public:
    FloatingTextCase() = default;
    FloatingTextCase(std::string name_, FloatingTextBaseBehavior* behavior) : name(std::move(name_)), floatingTextBehavior(behavior) {}

    const std::string& Name() const { return name; }
    FloatingTextBaseBehavior* FloatingTextBehavior() const { return floatingTextBehavior.Get(); }
    Engine::ObjectPool* FloatingTextPool() const { return floatingTextPool.get(); }

    // Makes the pool of the behaviour's object, its container under poolParent.
    void Init(Engine::Transform* poolParent);
    void DestroyPool();

private:
    std::string name;
    Engine::Ref<FloatingTextBaseBehavior> floatingTextBehavior;
    std::shared_ptr<Engine::ObjectPool> floatingTextPool;
};

}  // namespace Velmora::BlockGame
