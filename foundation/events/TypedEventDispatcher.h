#pragma once

#include <any>
#include <functional>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <utility>

#include "foundation/events/BaseEventDispatcher.h"

namespace Velmora::Core {

// An event bus keyed by the payload's own type: a subscriber of T receives every payload
// published as a T, and only those (never payloads of types derived from T). Every subscription
// is delivered on the main thread: inline when published there, else in the next drain.
// A subscription made without a key can only be dropped by RemoveAllSubscribers.
class TypedEventDispatcher : public BaseEventDispatcher<std::type_index, std::function<void(const std::type_index&, const std::any&)>> {
public:
    TypedEventDispatcher() = default;

    template <class T>
    void AddSubscriber(std::function<void(const T&)> callback, const Engine::SubscriberKey& subscriber = {}) {
        Base::AddSubscriber(
            std::type_index(typeid(T)),
            [callback = std::move(callback)](const std::type_index&, const std::any& payload) { callback(std::any_cast<const T&>(payload)); },
            subscriber, ThreadPreference::MainThread);
    }

    // The payload is copied once and shared, read-only, by every delivery. A payload reached
    // through a reference to one of its bases cannot be copied as its own type, so publishing one
    // that way is refused (std::invalid_argument).
    template <class T>
    void Publish(const T& payload) {
        if constexpr (std::is_polymorphic_v<T>) {
            if (typeid(payload) != typeid(T))
                throw std::invalid_argument("TypedEventDispatcher: publish a payload as its own type, not through a base type");
        }
        auto published = std::make_shared<const std::any>(payload);
        Base::PublishImpl(std::type_index(typeid(T)), [published](const Callback& callback) {
            callback(std::type_index(published->type()), *published);
        });
    }

    template <class T>
    void RemoveSubscriber(const Engine::SubscriberKey& subscriber) {
        Base::RemoveSubscriber(std::type_index(typeid(T)), subscriber);
    }
    void RemoveSubscriber(const Engine::SubscriberKey& subscriber) { Base::RemoveSubscriber(subscriber); }

private:
    using Base = BaseEventDispatcher<std::type_index, std::function<void(const std::type_index&, const std::any&)>>;
    using Callback = std::function<void(const std::type_index&, const std::any&)>;
};

}  // namespace Velmora::Core
