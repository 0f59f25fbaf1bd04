#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <utility>

#include "engine/events/SubscriberKey.h"

namespace Engine {

// A multicast event of the main thread. Raising delivers synchronously, in subscription order,
// to the subscribers present when the raise began (a snapshot): subscribers added during a raise
// wait for the next one, and ones removed during it are still called by it. A subscriber whose
// engine object has been destroyed is skipped and dropped. Copying an event yields an empty
// one, because a copied component must not inherit another object's listeners.
template <class... Args>
class Event {
public:
    using Callback = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) {}
    Event& operator=(const Event&) {
        Clear();
        return *this;
    }

    // Subscribes a callback under a key; a key that is already subscribed is left as it is.
    void Subscribe(const SubscriberKey& key, Callback callback) {
        if (Contains(key)) return;
        entries.push_back(Entry{key, std::move(callback), ++serial, 0});
        ++liveCount;
    }

    // Subscribes object->method; subscribing the same pair twice is ignored.
    template <class T, class R, class... Params>
    void Subscribe(T* object, R (T::*method)(Params...)) {
        Subscribe(SubscriberKey::ForMethod(object, method),
                  [object, method](Args... args) { (object->*method)(args...); });
    }
    template <class T, class R, class... Params>
    void Unsubscribe(T* object, R (T::*method)(Params...)) {
        Unsubscribe(SubscriberKey::ForMethod(object, method));
    }

    void Unsubscribe(const SubscriberKey& key) {
        for (Entry& entry : entries) {
            if (entry.removedAt == 0 && entry.key == key) {
                Remove(entry);
                break;
            }
        }
        Compact();
    }

    void Clear() {
        for (Entry& entry : entries) {
            if (entry.removedAt == 0) Remove(entry);
        }
        Compact();
    }

    bool HasSubscribers() const { return liveCount > 0; }
    int SubscriberCount() const { return liveCount; }

    void Raise(Args... args) {
        if (entries.empty()) return;
        const uint64_t snapshot = ++serial;
        ++raiseDepth;
        // Index loop over a deque: appends during delivery never move the entries being called.
        const std::size_t count = entries.size();
        for (std::size_t i = 0; i < count; ++i) {
            Entry& entry = entries[i];
            if (entry.addedAt > snapshot || (entry.removedAt != 0 && entry.removedAt < snapshot)) continue;
            if (!entry.key.IsOwnerAlive()) {
                if (entry.removedAt == 0) Remove(entry);
                continue;
            }
            try {
                entry.callback(args...);
            } catch (...) {
                --raiseDepth;
                Compact();
                throw;
            }
        }
        --raiseDepth;
        Compact();
    }

    void operator()(Args... args) { Raise(std::forward<Args>(args)...); }

private:
    struct Entry {
        SubscriberKey key;
        Callback callback;
        uint64_t addedAt;
        uint64_t removedAt;  // 0 while subscribed
    };

    bool Contains(const SubscriberKey& key) const {
        for (const Entry& entry : entries) {
            if (entry.removedAt == 0 && entry.key == key) return true;
        }
        return false;
    }

    void Remove(Entry& entry) {
        entry.removedAt = ++serial;
        --liveCount;
    }

    // Removed entries are erased only when no raise is walking the list.
    void Compact() {
        if (raiseDepth > 0 || liveCount == static_cast<int>(entries.size())) return;
        std::erase_if(entries, [](const Entry& entry) { return entry.removedAt != 0; });
    }

    std::deque<Entry> entries;
    uint64_t serial = 0;
    int raiseDepth = 0;
    int liveCount = 0;
};

}  // namespace Engine
