#include "engine/tasks/CancellationRegistration.h"

#include <algorithm>

#include "engine/tasks/CancellationState.h"

namespace Engine {

CancellationRegistration::CancellationRegistration(std::weak_ptr<Detail::CancellationState> state_, uint64_t id_)
    : state(std::move(state_)), id(id_) {}

CancellationRegistration::CancellationRegistration(CancellationRegistration&& other) noexcept
    : state(std::move(other.state)), id(std::exchange(other.id, 0)) {}

CancellationRegistration& CancellationRegistration::operator=(CancellationRegistration&& other) noexcept {
    if (this != &other) {
        Dispose();
        state = std::move(other.state);
        id = std::exchange(other.id, 0);
    }
    return *this;
}

void CancellationRegistration::Dispose() {
    const auto shared = state.lock();
    state.reset();
    if (!shared || id == 0) return;
    std::lock_guard lock(shared->mutex);
    std::erase_if(shared->callbacks, [this](const auto& entry) { return entry.first == id; });
    id = 0;
}

}  // namespace Engine
