#pragma once

#include "engine/events/SubscriberKey.h"

namespace Velmora::Core::Internal {

// A key that equals no other key ever made: the identity of a subscription made without one.
Engine::SubscriberKey NewAnonymousSubscriberKey();

// The key a subscription uses: the given one, or a new anonymous one when none was given.
inline Engine::SubscriberKey KeyOrAnonymous(const Engine::SubscriberKey& given) {
    return given == Engine::SubscriberKey{} ? NewAnonymousSubscriberKey() : given;
}

}  // namespace Velmora::Core::Internal
