#include "foundation/events/GlobalEventDispatcher.h"

#include "foundation/startup/StaticStateRegistry.h"

namespace Velmora::Core {

TypedEventDispatcher& GlobalEventDispatcher::Dispatcher() {
    static TypedEventDispatcher dispatcher;
    static const bool resetRegistered = (Internal::StaticStateRegistry::Add([] { dispatcher.RemoveAllSubscribers(); }), true);
    (void)resetRegistered;
    return dispatcher;
}

}  // namespace Velmora::Core
