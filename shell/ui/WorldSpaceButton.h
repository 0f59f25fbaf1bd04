#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/widgets/Button.h"

namespace Velmora::BlockGame {

// A button placed in the world: while enabled it is listed with WorldSpaceRaycaster, which
// clicks it when a pointer ray hits its box collider. Both are taken from its own object when not
// set. Main thread.
class WorldSpaceButton final : public Engine::Component {
public:
    Engine::Ref<Engine::Button> button;
    Engine::Ref<Engine::BoxCollider2D> boxCollider;

    bool IsInitialized() const { return isInitialized; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool isInitialized = false;
};

}  // namespace Velmora::BlockGame
