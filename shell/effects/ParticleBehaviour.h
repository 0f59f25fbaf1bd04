#pragma once

#include "engine/core/Component.h"

namespace Velmora::BlockGame {

// Extra behaviour on a particle template, told when a copy starts playing and when it has
// ended and gone back to its pool. Main thread.
class ParticleBehaviour : public Engine::Component {
public:
    virtual void OnParticleActivated() {}
    virtual void OnParticleDisabled() {}
};

}  // namespace Velmora::BlockGame
