/*
 * Lets a caller change one axis without spelling out the others. The position and scale setters
 * read the whole vector, replace one component and write the vector back, while the euler setters
 * pass the angle straight on.
 */
#pragma once

#include "engine/core/Transform.h"

namespace Velmora::Core {

// One component of a transform's position, rotation or scale replaced. The engine's transform
// turns about z only, so only the z euler setters exist.
class TransformExtensions {
public:
    // The value is absolute, not an offset: from (1, 2, 3), SetX with 5 leaves (5, 2, 3). Setting
    // two axes through these methods writes the transform twice.
    static void SetX(Engine::Transform& t, float value) { auto p = t.Position(); p.x = value; t.SetPosition(p); }
    static void SetY(Engine::Transform& t, float value) { auto p = t.Position(); p.y = value; t.SetPosition(p); }
    static void SetZ(Engine::Transform& t, float value) { auto p = t.Position(); p.z = value; t.SetPosition(p); }
    static void SetLocalX(Engine::Transform& t, float value) { auto p = t.LocalPosition(); p.x = value; t.SetLocalPosition(p); }
    static void SetLocalY(Engine::Transform& t, float value) { auto p = t.LocalPosition(); p.y = value; t.SetLocalPosition(p); }
    static void SetLocalZ(Engine::Transform& t, float value) { auto p = t.LocalPosition(); p.z = value; t.SetLocalPosition(p); }
    // The angle is in degrees and replaces the current one instead of adding to it.
    static void SetEulerZ(Engine::Transform& t, float degrees) { t.SetRotation(degrees); }
    static void SetLocalEulerZ(Engine::Transform& t, float degrees) { t.SetLocalRotation(degrees); }
    static void SetLocalScaleX(Engine::Transform& t, float value) { auto s = t.LocalScale(); s.x = value; t.SetLocalScale(s); }
    static void SetLocalScaleY(Engine::Transform& t, float value) { auto s = t.LocalScale(); s.y = value; t.SetLocalScale(s); }
    static void SetLocalScaleZ(Engine::Transform& t, float value) { auto s = t.LocalScale(); s.z = value; t.SetLocalScale(s); }
};

}  // namespace Velmora::Core
