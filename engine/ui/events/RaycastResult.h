#pragma once

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/graphics/Graphic.h"

namespace Engine {

// A graphic under the pointer: its object, the graphic and the screen point tested.
struct RaycastResult {
    Ref<Object> gameObject;
    Ref<Graphic> graphic;
    Vector2 screenPosition{};

    bool IsValid() const { return static_cast<bool>(gameObject); }
};

}  // namespace Engine
