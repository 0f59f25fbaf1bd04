#pragma once

#include "engine/core/Component.h"

namespace Engine {

class Object;

// Fades and gates a whole UI subtree: alphas of nested groups multiply, and interactable and
// blocksRaycasts hold only when every group above agrees, up to a group that ignores its
// parents. A disabled group has no effect. Main thread.
class CanvasGroup final : public Component {
public:
    float Alpha() const { return alpha; }
    void SetAlpha(float value);
    bool Interactable() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }
    bool BlocksRaycasts() const { return blocksRaycasts; }
    void SetBlocksRaycasts(bool value) { blocksRaycasts = value; }
    bool IgnoreParentGroups() const { return ignoreParentGroups; }
    void SetIgnoreParentGroups(bool value) { ignoreParentGroups = value; }

    // What the groups at and above an object allow.
    struct Effect {
        float alpha = 1.0f;
        bool interactable = true;
        bool blocksRaycasts = true;
    };
    static Effect EffectAt(const Object& object);
    // Applies this object's enabled group (if any) onto what its parents allow.
    static Effect Combine(const Object& object, Effect parents);

private:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;
};

}  // namespace Engine
