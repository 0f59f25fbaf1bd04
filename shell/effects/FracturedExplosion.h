#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/tween/TweenCase.h"

namespace Velmora::BlockGame {

// Swaps a solid object for its fractured copy and pushes the pieces (the copy's children) out
// from an epicentre, each the farther the closer it sits, then shrinks them away after a delay.
// The push is kinematic: the pieces glide out and slow down, as the 2-D world has no bodies to
// throw. Restore puts every piece back and shows the solid object again. Main thread.
class FracturedExplosion final : public Engine::Component {
public:
    // Set with the scene.
    Engine::Ref<Engine::Object> solidObject;
    Engine::Ref<Engine::Object> fracturedObject;
    // World units a piece at the epicentre travels; farther pieces travel less.
    float force = 2.0f;
    // Relative to this object's position.
    Engine::Vector3 epicentreOffset{};
    float pushDuration = 0.6f;
    float shrinkDelay = 0.8f;
    float shrinkDuration = 0.4f;

    void Explode();
    void Restore();
    bool IsExploded() const { return isExploded; }

protected:
    void OnDestroy() override;

private:
    struct Piece {
        Engine::Ref<Engine::Object> object;
        Engine::Vector3 restPosition;
        Engine::Vector3 restScale;
        Engine::Vector3 push;
    };

    std::vector<Piece> pieces;
    Engine::TweenCase tweenCase;
    bool isExploded = false;
};

}  // namespace Velmora::BlockGame
