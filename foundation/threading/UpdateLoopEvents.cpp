#include "foundation/threading/UpdateLoopEvents.h"

#include <algorithm>
#include <stdexcept>

namespace Velmora::Core {

void UpdateLoopEvents::SubscribeToUpdateLoop(IOnUpdate* listener) {
    if (listener == nullptr) throw std::invalid_argument("UpdateLoopEvents::SubscribeToUpdateLoop: the listener is null");
    const auto* trackable = dynamic_cast<const Engine::Trackable*>(listener);
    onUpdateListeners.push_back({listener, trackable != nullptr ? trackable->Life() : nullptr});
}

void UpdateLoopEvents::UnsubscribeToUpdateLoop(IOnUpdate* listener) {
    const auto found = std::find_if(onUpdateListeners.begin(), onUpdateListeners.end(),
                                    [listener](const Listener& entry) { return entry.listener == listener; });
    if (found != onUpdateListeners.end()) onUpdateListeners.erase(found);
}

void UpdateLoopEvents::Update() {
    // The count is read again at every step: listeners added by a listener run this frame.
    for (std::size_t i = 0; i < onUpdateListeners.size();) {
        const Listener entry = onUpdateListeners[i];
        if (entry.life && !entry.life->alive) {
            onUpdateListeners.erase(onUpdateListeners.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        entry.listener->OnUpdate();
        ++i;
    }
}

}  // namespace Velmora::Core
