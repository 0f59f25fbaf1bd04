#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "engine/events/SubscriberKey.h"

namespace Velmora::Core {

// A multicast event that any thread may subscribe to and unsubscribe from, raised by its owner
// on the main thread. Subscribing replaces the list of subscribers with a new one, and a raise
// calls the list it found, without holding the lock: a subscriber added or removed meanwhile
// (by a callback or by another thread) takes effect with the next raise, and no callback ever
// waits for a subscribing thread or the other way round. One subscription per key; subscribers
// whose engine object has been destroyed are skipped and dropped. A callback that throws ends
// the raise and the exception reaches the caller.
template <class... Args>
class ConcurrentEvent {
public:
    using Callback = std::function<void(Args...)>;

    ConcurrentEvent() = default;
    // As with the engine's events, a copy starts without subscribers.
    ConcurrentEvent(const ConcurrentEvent&) {}
    ConcurrentEvent& operator=(const ConcurrentEvent&) {
        Clear();
        return *this;
    }

    // A key that is already subscribed is left as it is.
    void Subscribe(const Engine::SubscriberKey& key, Callback callback) {
        std::lock_guard lock(mutex);
        if (Find(*subscribers, key) != subscribers->end()) return;
        auto changed = std::make_shared<List>(*subscribers);
        changed->push_back(Entry{key, std::make_shared<const Callback>(std::move(callback))});
        subscribers = std::move(changed);
    }
    template <class T, class R, class... Params>
    void Subscribe(T* object, R (T::*method)(Params...)) {
        Subscribe(Engine::SubscriberKey::ForMethod(object, method), [object, method](Args... args) { (object->*method)(args...); });
    }

    void Unsubscribe(const Engine::SubscriberKey& key) {
        std::lock_guard lock(mutex);
        const auto found = Find(*subscribers, key);
        if (found == subscribers->end()) return;
        auto changed = std::make_shared<List>(*subscribers);
        changed->erase(changed->begin() + (found - subscribers->begin()));
        subscribers = std::move(changed);
    }
    template <class T, class R, class... Params>
    void Unsubscribe(T* object, R (T::*method)(Params...)) {
        Unsubscribe(Engine::SubscriberKey::ForMethod(object, method));
    }

    void Clear() {
        std::lock_guard lock(mutex);
        subscribers = std::make_shared<const List>();
    }

    bool HasSubscribers() const { return !Snapshot()->empty(); }

    // Main thread.
    void Raise(Args... args) {
        const std::shared_ptr<const List> called = Snapshot();
        for (const Entry& entry : *called) {
            if (!entry.key.IsOwnerAlive()) {
                Unsubscribe(entry.key);
                continue;
            }
            (*entry.callback)(args...);
        }
    }

private:
    struct Entry {
        Engine::SubscriberKey key;
        std::shared_ptr<const Callback> callback;
    };
    using List = std::vector<Entry>;

    static typename List::const_iterator Find(const List& list, const Engine::SubscriberKey& key) {
        return std::find_if(list.begin(), list.end(), [&](const Entry& entry) { return entry.key == key; });
    }

    std::shared_ptr<const List> Snapshot() const {
        std::lock_guard lock(mutex);
        return subscribers;
    }

    mutable std::mutex mutex;
    std::shared_ptr<const List> subscribers = std::make_shared<const List>();
};

}  // namespace Velmora::Core
