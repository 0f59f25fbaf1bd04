#pragma once

namespace Engine {

class Collider2D;

// Implemented by a component that wants to hear of trigger contacts of the colliders on its own
// object. Calls come on the main thread after the fixed step in which a contact began or ended
// (or at once when a touching collider is disabled), exactly once per contact and side.
class ITriggerListener2D {
public:
    virtual ~ITriggerListener2D() = default;

    virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D& /*other*/) {}
};

}  // namespace Engine
