#pragma once

#include "engine/core/Component.h"

namespace Engine {

// The ears of the scene: spatial sources are attenuated and panned by their distance and side
// relative to this object. One listener at a time; it hears while enabled on an active object.
class AudioListener final : public Component {
protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine
