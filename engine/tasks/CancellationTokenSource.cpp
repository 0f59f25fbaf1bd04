#include "engine/tasks/CancellationTokenSource.h"

#include "engine/log/RunGuarded.h"
#include "engine/tasks/CancellationState.h"

namespace Engine {

CancellationTokenSource::CancellationTokenSource() : state(std::make_shared<Detail::CancellationState>()) {}

bool CancellationTokenSource::IsCancellationRequested() const noexcept {
    return state->cancelled.load(std::memory_order_acquire);
}

void CancellationTokenSource::Cancel() {
    decltype(state->callbacks) callbacks;
    {
        std::lock_guard lock(state->mutex);
        if (state->cancelled.exchange(true, std::memory_order_acq_rel)) return;
        callbacks.swap(state->callbacks);
    }
    for (auto& [id, callback] : callbacks) RunGuarded("A cancellation callback", callback);
}

}  // namespace Engine
