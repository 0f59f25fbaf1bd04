#include "engine/ui/events/PointerTrigger.h"

namespace Engine {

void PointerTrigger::Add(PointerTriggerType type, const SubscriberKey& subscriber, Callback callback) {
    entries.push_back(Entry{type, {}});
    entries.back().callback.Subscribe(subscriber, std::move(callback));
}

void PointerTrigger::Run(PointerTriggerType type, PointerEventData& eventData) {
    // A callback may add entries; only those present when the event came run for it.
    const std::size_t count = entries.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (entries[i].type != type) continue;
        entries[i].callback.Raise(eventData);
    }
}

}  // namespace Engine
