#pragma once

#include <cstdint>
#include <vector>

#include "engine/events/CallbackHandle.h"
#include "engine/math/Vector2.h"
#include "engine/ui/CanvasWalker.h"
#include "engine/ui/events/RaycastResult.h"

namespace Engine {

class Canvas;
class DrawList;
class EventSystem;
class Runtime;

// The runtime's UI (one per runtime, made on first use): the enabled canvases and event
// systems, the overlay pass that draws the canvases after the world, and hit testing in the
// reverse of drawing order. It needs no renderer, so layout and hits work headless. Main thread.
class UiSystem {
public:
    static constexpr int OverlayPassOrder = 0;
    // After the components' late updates, before drawing.
    static constexpr int LayoutHookOrder = 900;

    explicit UiSystem(Runtime& runtime);
    UiSystem(const UiSystem&) = delete;
    UiSystem& operator=(const UiSystem&) = delete;

    static UiSystem& Current();

    // Returns the canvas's enable sequence (its tie-breaker in drawing order).
    uint64_t AddCanvas(Canvas& canvas);
    void RemoveCanvas(Canvas& canvas);
    void AddEventSystem(EventSystem& eventSystem);
    void RemoveEventSystem(EventSystem& eventSystem);
    // The first enabled event system, or null.
    EventSystem* CurrentEventSystem() const { return eventSystems.empty() ? nullptr : eventSystems.front(); }

    // Canvases that draw on their own and are not hidden by a disabled canvas above, in drawing order.
    std::vector<Canvas*> DrawingOrder() const;
    void Draw(DrawList& list);
    // Brings every canvas's layout into its objects' Transforms.
    void RefreshLayout();
    // Every graphic under the screen point that takes hits, topmost first.
    std::vector<RaycastResult> Raycast(Vector2 screenPoint);
    // The same into a caller's list (replacing what it holds), for a caller that asks every frame.
    void Raycast(Vector2 screenPoint, std::vector<RaycastResult>& hits);

private:
    // Lists a walk fills every frame, kept so that their storage is reused. A walk takes them out
    // while it runs, so a walk started from inside one simply makes lists of its own.
    struct WalkBuffers {
        std::vector<Canvas*> canvases;
        std::vector<CanvasGraphic> graphics;
    };

    void FillDrawingOrder(std::vector<Canvas*>& order) const;

    Runtime& runtime;
    CallbackHandle pass;
    CallbackHandle layoutHook;
    std::vector<Canvas*> canvases;
    WalkBuffers drawBuffers;
    WalkBuffers raycastBuffers;
    std::vector<Canvas*> layoutBuffer;
    std::vector<EventSystem*> eventSystems;
    uint64_t nextSequence = 1;
};

}  // namespace Engine
