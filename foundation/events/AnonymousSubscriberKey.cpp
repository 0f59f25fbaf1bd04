#include "foundation/events/AnonymousSubscriberKey.h"

#include <atomic>
#include <cstdint>

namespace Velmora::Core::Internal {

namespace {
const char anonymousOwner = 0;
std::atomic<std::uintptr_t> lastAnonymousTag{0};
}  // namespace

Engine::SubscriberKey NewAnonymousSubscriberKey() {
    return Engine::SubscriberKey::Of(static_cast<const void*>(&anonymousOwner), ++lastAnonymousTag);
}

}  // namespace Velmora::Core::Internal
