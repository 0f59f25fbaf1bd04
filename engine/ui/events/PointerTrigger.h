#pragma once

#include <deque>
#include <functional>

#include "engine/core/Component.h"
#include "engine/events/Event.h"
#include "engine/events/SubscriberKey.h"
#include "engine/ui/events/PointerHandlers.h"

namespace Engine {

enum class PointerTriggerType { PointerEnter, PointerExit, PointerDown, PointerUp, PointerClick, BeginDrag, Drag, EndDrag };

// Runs callbacks for pointer events on its object: a list of entries, each a kind of event and
// its callbacks, run in the order the entries were added. It takes every kind of pointer event,
// so it also takes drags from a scroll view above it. Callbacks die with the owner in their
// key. A copy keeps the kinds of its entries but none of the callbacks. Main thread.
class PointerTrigger final : public Component,
                             public IPointerEnterHandler,
                             public IPointerExitHandler,
                             public IPointerDownHandler,
                             public IPointerUpHandler,
                             public IPointerClickHandler,
                             public IBeginDragHandler,
                             public IDragHandler,
                             public IEndDragHandler {
public:
    using Callback = std::function<void(PointerEventData&)>;

    struct Entry {
        PointerTriggerType type;
        Event<PointerEventData&> callback;
    };

    // Appends an entry of that kind calling the callback.
    void Add(PointerTriggerType type, const SubscriberKey& owner, Callback callback);
    const std::deque<Entry>& Entries() const { return entries; }

    void OnPointerEnter(PointerEventData& eventData) override { Run(PointerTriggerType::PointerEnter, eventData); }
    void OnPointerExit(PointerEventData& eventData) override { Run(PointerTriggerType::PointerExit, eventData); }
    void OnPointerDown(PointerEventData& eventData) override { Run(PointerTriggerType::PointerDown, eventData); }
    void OnPointerUp(PointerEventData& eventData) override { Run(PointerTriggerType::PointerUp, eventData); }
    void OnPointerClick(PointerEventData& eventData) override { Run(PointerTriggerType::PointerClick, eventData); }
    void OnBeginDrag(PointerEventData& eventData) override { Run(PointerTriggerType::BeginDrag, eventData); }
    void OnDrag(PointerEventData& eventData) override { Run(PointerTriggerType::Drag, eventData); }
    void OnEndDrag(PointerEventData& eventData) override { Run(PointerTriggerType::EndDrag, eventData); }

private:
    void Run(PointerTriggerType type, PointerEventData& eventData);

    // A deque: entries added by a running callback never move the one being raised.
    std::deque<Entry> entries;
};

}  // namespace Engine
