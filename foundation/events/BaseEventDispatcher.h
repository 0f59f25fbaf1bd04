#pragma once

#include <atomic>
#include <cstdint>
#include <exception>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "engine/events/SubscriberKey.h"
#include "foundation/events/AnonymousSubscriberKey.h"
#include "foundation/events/EventKeyMap.h"
#include "foundation/events/SubscriberMap.h"
#include "foundation/events/ThreadPreference.h"
#include "foundation/logging/Debug.h"
#include "foundation/threading/ThreadDispatcher.h"

namespace Velmora::Core {

// The thread-safe publish/subscribe core of the foundation's dispatchers, keyed by event values
// of type E (hashable or ordered) with callbacks of type Callback. A subscription has a
// subscriber key: subscribing a key to one event again replaces its callback and preference in
// place; a key subscribed to every event ignores further subscriptions to every event and
// refuses per-event ones. Nothing is removed automatically, but a subscriber whose key belongs to
// a destroyed engine object is skipped. Any thread may subscribe and publish; a publish takes a
// snapshot under the lock (per-event subscribers first, then all-event ones, each in subscription
// order) and delivers outside it, so callbacks may subscribe, remove or publish again.
// A callback that throws while delivered inline is logged and the others still receive the
// event; a queued main-thread delivery runs in ThreadDispatcher's drain, outside this guard.
template <class E, class Callback>
class BaseEventDispatcher {
public:
    BaseEventDispatcher(const BaseEventDispatcher&) = delete;
    BaseEventDispatcher& operator=(const BaseEventDispatcher&) = delete;
    ~BaseEventDispatcher() { delete scratch.load(); }

    // Subscribes to every event. Without a key the subscription gets a new one of its own, which
    // is returned so that it can be removed.
    Engine::SubscriberKey AddSubscriber(Callback callback, const Engine::SubscriberKey& subscriber = {},
                                        ThreadPreference threadPreference = ThreadPreference::MainThread) {
        const Engine::SubscriberKey key = Internal::KeyOrAnonymous(subscriber);
        std::lock_guard lock(mutex);
        if (globalSubscribers.Contains(key)) return key;
        RemoveSubscriber(key);
        globalSubscribers.Set(key, MakeSubscription(key, threadPreference, std::move(callback)));
        return key;
    }

    // Subscribes to one event.
    Engine::SubscriberKey AddSubscriber(const E& evt, Callback callback, const Engine::SubscriberKey& subscriber = {},
                                        ThreadPreference threadPreference = ThreadPreference::MainThread) {
        const Engine::SubscriberKey key = Internal::KeyOrAnonymous(subscriber);
        std::lock_guard lock(mutex);
        if (globalSubscribers.Contains(key)) {
            Debug::Log("Unable to subscribe a subscriber for a specific event because it is subscribing all events!");
            return key;
        }
        eventsToSubscribers[evt].Set(key, MakeSubscription(key, threadPreference, std::move(callback)));
        subscribersToEvents[key].insert(evt);
        return key;
    }

    // Subscribes target->method (called with the event and the published values), keyed by the
    // pair: subscribing the same pair again counts as the same subscriber.
    template <class T, class Method>
        requires std::is_member_function_pointer_v<Method>
    void AddSubscriber(T* target, Method method, ThreadPreference threadPreference = ThreadPreference::MainThread) {
        AddSubscriber(BindMethod(target, method), Engine::SubscriberKey::ForMethod(target, method), threadPreference);
    }
    template <class T, class Method>
        requires std::is_member_function_pointer_v<Method>
    void AddSubscriber(const E& evt, T* target, Method method, ThreadPreference threadPreference = ThreadPreference::MainThread) {
        AddSubscriber(evt, BindMethod(target, method), Engine::SubscriberKey::ForMethod(target, method), threadPreference);
    }

    // Drops every subscription of the key.
    void RemoveSubscriber(const Engine::SubscriberKey& subscriber) {
        std::lock_guard lock(mutex);
        if (globalSubscribers.Erase(subscriber)) return;
        const auto events = subscribersToEvents.find(subscriber);
        if (events == subscribersToEvents.end()) return;
        for (const E& evt : events->second) {
            if (const auto subscribers = eventsToSubscribers.find(evt); subscribers != eventsToSubscribers.end())
                subscribers->second.Erase(subscriber);
        }
        subscribersToEvents.erase(events);
    }

    // Drops the key's subscription to one event.
    void RemoveSubscriber(const E& evt, const Engine::SubscriberKey& subscriber) {
        std::lock_guard lock(mutex);
        if (globalSubscribers.Contains(subscriber)) {
            Debug::LogWarning("Unable to unsubscribe a subscriber from a specific event because it is subscribing all events!");
            return;
        }
        if (const auto subscribers = eventsToSubscribers.find(evt); subscribers != eventsToSubscribers.end())
            subscribers->second.Erase(subscriber);
        if (const auto events = subscribersToEvents.find(subscriber); events != subscribersToEvents.end()) {
            events->second.erase(evt);
            if (events->second.empty()) subscribersToEvents.erase(events);
        }
    }

    template <class T, class Method>
        requires std::is_member_function_pointer_v<Method>
    void RemoveSubscriber(T* target, Method method) {
        RemoveSubscriber(Engine::SubscriberKey::ForMethod(target, method));
    }
    template <class T, class Method>
        requires std::is_member_function_pointer_v<Method>
    void RemoveSubscriber(const E& evt, T* target, Method method) {
        RemoveSubscriber(evt, Engine::SubscriberKey::ForMethod(target, method));
    }

    void RemoveAllSubscribers() {
        std::lock_guard lock(mutex);
        eventsToSubscribers.clear();
        subscribersToEvents.clear();
        globalSubscribers.Clear();
    }

protected:
    BaseEventDispatcher() = default;

    // Delivers evt to its subscribers; deliver(callback) calls one callback with the published
    // values. It is copied into every queued delivery, so it must own what it refers to.
    template <class Deliver>
    void PublishImpl(const E& evt, const Deliver& deliver) {
        std::unique_ptr<std::vector<Subscription>> snapshot;
        {
            std::lock_guard lock(mutex);
            const auto subscribers = eventsToSubscribers.find(evt);
            const Internal::SubscriberMap<Subscription>* eventSubscribers =
                subscribers != eventsToSubscribers.end() ? &subscribers->second : nullptr;
            const std::size_t count = globalSubscribers.Size() + (eventSubscribers != nullptr ? eventSubscribers->Size() : 0);
            if (count == 0) return;
            snapshot = TakeScratch(count);
            if (eventSubscribers != nullptr) {
                for (const auto& entry : eventSubscribers->Entries()) snapshot->push_back(entry.value);
            }
            for (const auto& entry : globalSubscribers.Entries()) snapshot->push_back(entry.value);
        }
        for (const Subscription& subscription : *snapshot) {
            try {
                DeliverOne(subscription, deliver);
            } catch (...) {
                Debug::LogException(std::current_exception());
            }
        }
        ReturnScratch(std::move(snapshot));
    }

private:
    struct Subscription {
        Engine::SubscriberKey key;
        ThreadPreference threadPreference;
        // Shared so that a snapshot or a queued delivery never copies the callback itself.
        std::shared_ptr<const Callback> callback;
    };

    static Subscription MakeSubscription(const Engine::SubscriberKey& key, ThreadPreference threadPreference, Callback callback) {
        return Subscription{key, threadPreference, std::make_shared<const Callback>(std::move(callback))};
    }

    template <class T, class Method>
    static Callback BindMethod(T* target, Method method) {
        return [target, method](const auto&... values) { (target->*method)(values...); };
    }

    template <class Deliverer>
    static void DeliverOne(const Subscription& subscription, const Deliverer& deliver) {
        switch (subscription.threadPreference) {
            case ThreadPreference::None:
            case ThreadPreference::MainThread:
                ThreadDispatcher::Invoke(
                    [subscription, deliver] {
                        if (subscription.key.IsOwnerAlive()) deliver(*subscription.callback);
                    },
                    true);
                return;
            case ThreadPreference::CurrentThread:
                if (subscription.key.IsOwnerAlive()) deliver(*subscription.callback);
                return;
        }
        throw std::invalid_argument(
            fmt::format("Unexpected ThreadPreference value: {0}", static_cast<int32_t>(subscription.threadPreference)));
    }

    // One list is reused across publishes; a publish that finds it taken (nested or concurrent)
    // makes its own, and the last one put back stays.
    std::unique_ptr<std::vector<Subscription>> TakeScratch(std::size_t count) {
        std::unique_ptr<std::vector<Subscription>> list(scratch.exchange(nullptr));
        if (!list) list = std::make_unique<std::vector<Subscription>>();
        list->reserve(count);
        return list;
    }
    void ReturnScratch(std::unique_ptr<std::vector<Subscription>> list) {
        list->clear();
        delete scratch.exchange(list.release());
    }

    std::recursive_mutex mutex;
    Internal::SubscriberMap<Subscription> globalSubscribers;
    Internal::EventKeyMap<E, Internal::SubscriberMap<Subscription>> eventsToSubscribers;
    std::unordered_map<Engine::SubscriberKey, Internal::EventKeySet<E>> subscribersToEvents;
    std::atomic<std::vector<Subscription>*> scratch{nullptr};
};

}  // namespace Velmora::Core
