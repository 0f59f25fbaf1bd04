#pragma once

#include <functional>

#include "foundation/events/TypedEventDispatcher.h"

namespace Velmora::Core {

// The process-wide typed event bus, made on first use. Its subscribers are dropped when a new
// runtime boots, as the process-wide state of every runtime starts afresh.
class GlobalEventDispatcher {
public:
    template <class T>
    static void Publish(const T& payload) {
        Dispatcher().Publish<T>(payload);
    }
    template <class T>
    static void AddSubscriber(std::function<void(const T&)> callback, const Engine::SubscriberKey& subscriber) {
        Dispatcher().AddSubscriber<T>(std::move(callback), subscriber);
    }
    template <class T>
    static void RemoveSubscriber(const Engine::SubscriberKey& subscriber) {
        Dispatcher().RemoveSubscriber<T>(subscriber);
    }
    static void RemoveSubscriber(const Engine::SubscriberKey& subscriber) { Dispatcher().RemoveSubscriber(subscriber); }

private:
    static TypedEventDispatcher& Dispatcher();
};

}  // namespace Velmora::Core
