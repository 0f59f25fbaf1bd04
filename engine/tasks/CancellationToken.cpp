#include "engine/tasks/CancellationToken.h"

#include "engine/tasks/CancellationState.h"
#include "engine/tasks/TaskCancelledException.h"

namespace Engine {

CancellationToken::CancellationToken(std::shared_ptr<Detail::CancellationState> state_) : state(std::move(state_)) {}

bool CancellationToken::IsCancellationRequested() const noexcept {
    return state != nullptr && state->cancelled.load(std::memory_order_acquire);
}

void CancellationToken::ThrowIfCancellationRequested() const {
    if (IsCancellationRequested()) throw TaskCancelledException();
}

CancellationRegistration CancellationToken::Register(std::function<void()> callback) const {
    if (!state || !callback) return {};
    {
        std::lock_guard lock(state->mutex);
        if (!state->cancelled.load(std::memory_order_acquire)) {
            const uint64_t id = state->nextCallbackId++;
            state->callbacks.emplace_back(id, std::move(callback));
            return CancellationRegistration(state, id);
        }
    }
    callback();
    return {};
}

}  // namespace Engine
