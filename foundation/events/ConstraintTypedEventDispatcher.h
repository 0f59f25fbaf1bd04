#pragma once

#include <functional>
#include <type_traits>

#include "foundation/events/TypedEventDispatcher.h"

namespace Velmora::Core {

// A TypedEventDispatcher limited to payload types derived from TBaseConstraint (or that type).
template <class TBaseConstraint>
class ConstraintTypedEventDispatcher : public TypedEventDispatcher {
public:
    ConstraintTypedEventDispatcher() = default;

    template <class T>
        requires std::is_base_of_v<TBaseConstraint, T>
    void AddSubscriber(std::function<void(const T&)> callback, const Engine::SubscriberKey& subscriber = {}) {
        TypedEventDispatcher::AddSubscriber<T>(std::move(callback), subscriber);
    }

    template <class T>
        requires std::is_base_of_v<TBaseConstraint, T>
    void Publish(const T& payload) {
        TypedEventDispatcher::Publish<T>(payload);
    }

    template <class T>
        requires std::is_base_of_v<TBaseConstraint, T>
    void RemoveSubscriber(const Engine::SubscriberKey& subscriber) {
        TypedEventDispatcher::RemoveSubscriber<T>(subscriber);
    }
    using TypedEventDispatcher::RemoveSubscriber;
};

}  // namespace Velmora::Core
