#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/events/RaycastResult.h"

namespace Engine {

class Object;

// The scene's UI event hub: hit tests the canvases, keeps the selected object, and each frame
// lets its PointerInputModule (added when missing) turn the "Point" and "Click" actions into
// pointer events. Only the first enabled event system works; others wait. Main thread.
class EventSystem final : public Component {
public:
    static constexpr int DefaultPixelDragThreshold = 10;

    // The event system that processes input, or null.
    static EventSystem* Current();

    Object* CurrentSelectedGameObject() const { return selected.Get(); }
    // Deselects the old object and selects the new one (null clears); a change asked for from
    // inside a select or deselect handler is refused and logged.
    void SetSelectedGameObject(Object* object);

    // Pixels the pointer must travel from the press before a drag starts.
    int PixelDragThreshold() const { return pixelDragThreshold; }
    void SetPixelDragThreshold(int value) { pixelDragThreshold = value < 0 ? 0 : value; }

    // Every graphic under the screen point that takes hits, topmost first.
    std::vector<RaycastResult> RaycastAll(Vector2 screenPoint) const;
    // The same into a caller's list (replacing what it holds), for a caller that asks every frame.
    void RaycastAll(Vector2 screenPoint, std::vector<RaycastResult>& hits) const;
    // Whether the pointer is over a graphic that takes hits.
    bool IsPointerOverGameObject() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    Ref<Object> selected;
    bool selecting = false;
    int pixelDragThreshold = DefaultPixelDragThreshold;
};

}  // namespace Engine
