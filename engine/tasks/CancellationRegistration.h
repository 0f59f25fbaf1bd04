#pragma once

#include <cstdint>
#include <memory>

namespace Engine {

namespace Detail {
struct CancellationState;
}

// A callback registered on a cancellation token; destroying (or disposing) it unregisters the
// callback. It does not wait for a callback that is running on another thread at that moment.
class CancellationRegistration {
public:
    CancellationRegistration() = default;
    CancellationRegistration(std::weak_ptr<Detail::CancellationState> state, uint64_t id);
    CancellationRegistration(CancellationRegistration&& other) noexcept;
    CancellationRegistration& operator=(CancellationRegistration&& other) noexcept;
    CancellationRegistration(const CancellationRegistration&) = delete;
    CancellationRegistration& operator=(const CancellationRegistration&) = delete;
    ~CancellationRegistration() { Dispose(); }

    void Dispose();

private:
    std::weak_ptr<Detail::CancellationState> state;
    uint64_t id = 0;
};

}  // namespace Engine
