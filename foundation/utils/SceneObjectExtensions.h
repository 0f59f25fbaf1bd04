#pragma once

#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace Velmora::Core {

class SceneObjectExtensions {
public:
    // The object and all its descendants, depth first in child order.
    static void SetLayerRecursive(Engine::Object& object, int layer) {
        object.SetLayer(layer);
        for (Engine::Transform* child : object.GetTransform().Children()) SetLayerRecursive(child->GetObject(), layer);
    }
    // The player has no editor.
    static bool IsBeingEdited(const Engine::Object&) { return false; }
    static void SetDirty(const Engine::Object&) {}
};

}  // namespace Velmora::Core
