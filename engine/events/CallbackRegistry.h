#pragma once

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/events/CallbackHandle.h"

namespace Engine {

// Callbacks kept in ascending order (ties in registration order), each registered for as long
// as the CallbackHandle that Add returned. The callers run them from a snapshot, outside the
// lock, so a callback may add or remove callbacks while it runs: one added runs from the next
// snapshot on, and one removed reads as removed at once. Adding, removing and taking a
// snapshot are safe from any thread.
template <class Signature>
class CallbackRegistry {
public:
    // A registered callback as a snapshot holds it.
    class Slot {
    public:
        explicit Slot(std::function<Signature> callback_) : callback(std::move(callback_)) {}
        // True once its handle has gone, even while a snapshot still holds it.
        bool Removed() const { return removed.load(std::memory_order_acquire); }
        const std::function<Signature>& Callback() const { return callback; }

    private:
        friend class CallbackRegistry;
        std::function<Signature> callback;
        std::atomic<bool> removed{false};
    };
    using Snapshot = std::vector<std::shared_ptr<Slot>>;

    CallbackRegistry() = default;
    CallbackRegistry(const CallbackRegistry&) = delete;
    CallbackRegistry& operator=(const CallbackRegistry&) = delete;

    CallbackHandle Add(int order, std::function<Signature> callback) {
        auto slot = std::make_shared<Slot>(std::move(callback));
        std::lock_guard lock(state->mutex);
        const uint64_t id = state->nextId++;
        const auto position = std::upper_bound(state->entries.begin(), state->entries.end(), order,
                                               [](int wanted, const Entry& entry) { return wanted < entry.order; });
        state->entries.insert(position, Entry{id, order, std::move(slot)});
        return CallbackHandle(state, id);
    }
    CallbackHandle Add(std::function<Signature> callback) { return Add(0, std::move(callback)); }

    // The callbacks registered now, in order, into `into` (cleared first, its storage reused).
    void TakeSnapshot(Snapshot& into) const {
        into.clear();
        std::lock_guard lock(state->mutex);
        for (const Entry& entry : state->entries) into.push_back(entry.slot);
    }
    std::size_t Count() const {
        std::lock_guard lock(state->mutex);
        return state->entries.size();
    }

private:
    struct Entry {
        uint64_t id;
        int order;
        std::shared_ptr<Slot> slot;
    };
    struct State final : Detail::CallbackRemover {
        void Remove(uint64_t id) override {
            std::lock_guard lock(mutex);
            const auto found = std::find_if(entries.begin(), entries.end(), [id](const Entry& entry) { return entry.id == id; });
            if (found == entries.end()) return;
            found->slot->removed.store(true, std::memory_order_release);
            entries.erase(found);
        }

        std::mutex mutex;
        std::vector<Entry> entries;
        uint64_t nextId = 1;
    };

    std::shared_ptr<State> state = std::make_shared<State>();
};

}  // namespace Engine
