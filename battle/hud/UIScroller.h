#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/graphics/RawImage.h"

namespace Velmora {

// Scrolls a raw image's texture by (_x, _y) per second.
class UIScroller : public Engine::Component {
public:
    Engine::Ref<Engine::RawImage> _img;
    float _x = 0.0f;
    float _y = 0.0f;

    void Update() override;
};

}  // namespace Velmora
