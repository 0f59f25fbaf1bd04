#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/events/PointerEventData.h"
#include "engine/ui/events/RaycastResult.h"

namespace Engine {

class EventSystem;

// Turns the pointer actions ("Point" and "Click" unless renamed) into UI events for its event
// system: enter and exit as the pointer moves, down on press (which also moves the selection),
// drags past the threshold, up on release, and a click when press and release meet the same
// object. A press and release within one frame make a click too. Main thread.
class PointerInputModule final : public Component {
public:
    const std::string& PointActionName() const { return pointAction; }
    void SetPointActionName(std::string name) { pointAction = std::move(name); }
    const std::string& ClickActionName() const { return clickAction; }
    void SetClickActionName(std::string name) { clickAction = std::move(name); }

    const PointerEventData& PointerData() const { return data; }

    // One frame of pointer input; the event system calls it from its update.
    void Process(EventSystem& system);

protected:
    void OnDisable() override;

private:
    void ProcessEnterExit(Object* over);
    void ProcessPress(EventSystem& system, Object* over);
    void ProcessDrag(const EventSystem& system);
    void ProcessRelease(Object* over);

    std::string pointAction = "Point";
    std::string clickAction = "Click";
    PointerEventData data;
    bool hasPosition = false;
    // This frame's hits, kept so that its storage is reused.
    std::vector<RaycastResult> hits;
};

}  // namespace Engine
