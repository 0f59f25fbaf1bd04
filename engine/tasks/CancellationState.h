#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <utility>
#include <vector>

namespace Engine::Detail {

// What a cancellation source and its tokens share. The flag is read without a lock (waits poll
// it every frame); the callbacks are guarded by the mutex.
struct CancellationState {
    std::atomic<bool> cancelled{false};
    std::mutex mutex;
    std::vector<std::pair<uint64_t, std::function<void()>>> callbacks;
    uint64_t nextCallbackId = 1;
};

}  // namespace Engine::Detail
