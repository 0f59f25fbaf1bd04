#pragma once

#include <functional>
#include <memory>

#include "engine/tasks/CancellationRegistration.h"

namespace Engine {

namespace Detail {
struct CancellationState;
}

// A read-only view of a cancellation source; copies are cheap and any thread may ask. A default
// token can never be cancelled. Waits given a token end their task as Cancelled once it is.
class CancellationToken {
public:
    CancellationToken() = default;
    explicit CancellationToken(std::shared_ptr<Detail::CancellationState> state);

    static CancellationToken None() { return {}; }

    bool IsCancellationRequested() const noexcept;
    bool CanBeCanceled() const noexcept { return state != nullptr; }
    // Throws TaskCancelledException once cancellation was requested (for work on pool threads).
    void ThrowIfCancellationRequested() const;
    // Runs the callback when the source is cancelled, on the thread that cancels it, or at once
    // when it already is. Keep callbacks to thread-safe work such as completing a source.
    CancellationRegistration Register(std::function<void()> callback) const;

private:
    std::shared_ptr<Detail::CancellationState> state;
};

}  // namespace Engine
