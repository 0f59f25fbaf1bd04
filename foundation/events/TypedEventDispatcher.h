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

// An event bus keyed by the payload's run-time type: a subscriber of T receives every payload
// whose own type is T, and only those. A payload of a derived type reaches only subscribers of
// that derived type, also when it is published through a reference to its base. Every
// subscription is delivered on the main thread: inline when published there, else in the next
// drain. A subscription made without a key can only be dropped by RemoveAllSubscribers.
class TypedEventDispatcher : public BaseEventDispatcher<std::type_index, std::function<void(const std::type_index&, const std::any&)>> {
public:
    // What a delivery carries when the payload was published through a base reference: the
    // payload's most-derived object, valid for the inline delivery only.
    struct BorrowedPayload {
        const void* object = nullptr;
    };

    TypedEventDispatcher() = default;

    template <class T>
    void AddSubscriber(std::function<void(const T&)> callback, const Engine::SubscriberKey& subscriber = {}) {
        Base::AddSubscriber(
            std::type_index(typeid(T)),
            [callback = std::move(callback)](const std::type_index&, const std::any& payload) {
                // The event key is the payload's exact type, so a borrowed object is a T.
                if (const auto* borrowed = std::any_cast<BorrowedPayload>(&payload)) {
                    callback(*static_cast<const T*>(borrowed->object));
                } else {
                    callback(std::any_cast<const T&>(payload));
                }
            },
            subscriber, ThreadPreference::MainThread);
    }

    // A payload published as its own type is copied once and shared, read-only, by every
    // delivery. One seen through a base reference cannot be copied as its own type: on the main
    // thread its subscribers receive the object itself, inline; from another thread, where the
    // delivery would outlive the call, it is refused (std::invalid_argument).
    template <class T>
    void Publish(const T& payload) {
        const std::type_index runtimeType(typeid(payload));
        if constexpr (std::is_polymorphic_v<T>) {
            if (runtimeType != std::type_index(typeid(T))) {
                PublishBorrowed(runtimeType, dynamic_cast<const void*>(&payload));
                return;
            }
        }
        if constexpr (std::is_copy_constructible_v<T> && !std::is_abstract_v<T>) {
            auto published = std::make_shared<const std::any>(payload);
            Base::PublishImpl(runtimeType, [published](const Callback& callback) { callback(std::type_index(published->type()), *published); });
        }
    }

    template <class T>
    void RemoveSubscriber(const Engine::SubscriberKey& subscriber) {
        Base::RemoveSubscriber(std::type_index(typeid(T)), subscriber);
    }
    void RemoveSubscriber(const Engine::SubscriberKey& subscriber) { Base::RemoveSubscriber(subscriber); }

private:
    void PublishBorrowed(const std::type_index& runtimeType, const void* object) {
        if (!ThreadDispatcher::IsMainThread())
            throw std::invalid_argument("TypedEventDispatcher: off the main thread, publish a payload as its own type, not through a base type");
        const std::any borrowed = BorrowedPayload{object};
        Base::PublishImpl(runtimeType, [runtimeType, &borrowed](const Callback& callback) { callback(runtimeType, borrowed); });
    }

    using Base = BaseEventDispatcher<std::type_index, std::function<void(const std::type_index&, const std::any&)>>;
    using Callback = std::function<void(const std::type_index&, const std::any&)>;
};

}  // namespace Velmora::Core
