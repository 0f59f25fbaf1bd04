#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Velmora::BlockGame {

class UIGame;

// Turns a press into a click on the world: while the in-game page is shown and no popup is
// open, a press casts a ray from the main camera through the pointer and clicks the
// IClickableObject it meets (the dock slots), then plays the "Click" effect at the ray's origin
// when clickParticle is set. Main thread.
class RaycastController final : public Engine::Component {
public:
    static const std::int32_t PARTICLE_CLICK_HASH;

    // Authored with the scene.
    bool clickParticle = true;

    void Init();
    void Update() override;

private:
    Engine::Ref<UIGame> gameUI;
};

}  // namespace Velmora::BlockGame
