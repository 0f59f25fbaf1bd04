#pragma once

#include <functional>
#include <mutex>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/log/RunGuarded.h"

namespace Engine {

// The one hand-over from other threads to a runtime's main thread. Any thread posts; the main
// thread takes what was posted, in order. It outlives its runtime: once the runtime has ended
// it is closed and refuses everything, so no thread can hand work to a runtime that is gone.
// The runtime's own link carries plain work (HTTP completions, save reports); the task
// scheduler's carries its task items.
template <class Item = std::function<void()>>
class MainThreadLink {
public:
    // False once closed; the caller then keeps what it tried to hand over.
    [[nodiscard]] bool Post(Item item) {
        std::lock_guard lock(mutex);
        if (!open) return false;
        items.push_back(std::move(item));
        return true;
    }

    // Moves everything handed over so far into `into` (which is cleared first).
    void TakeAll(std::vector<Item>& into) {
        into.clear();
        std::lock_guard lock(mutex);
        into.swap(items);
    }

    // Main thread: runs the work posted so far and any posted while it runs, each guarded so
    // that one failing piece of work is logged and the rest still runs.
    void Drain()
        requires std::is_same_v<Item, std::function<void()>>
    {
        for (;;) {
            TakeAll(draining);
            if (draining.empty()) return;
            for (Item& work : draining) RunGuarded("Main-thread work", work);
            draining.clear();
        }
    }

    void Close() {
        std::lock_guard lock(mutex);
        open = false;
    }

private:
    std::mutex mutex;
    std::vector<Item> items;
    bool open = true;
    // Main thread only: the batch Drain is running, kept to reuse its storage.
    std::vector<Item> draining;
};

}  // namespace Engine
