#pragma once

#include <cstdint>
#include <memory>

namespace Engine {

namespace Detail {
// What a handle reaches back to: the registry's shared state, which may be gone already.
class CallbackRemover {
public:
    virtual ~CallbackRemover() = default;
    virtual void Remove(uint64_t id) = 0;
};
}  // namespace Detail

// One registration in a CallbackRegistry: the callback stays registered exactly as long as its
// handle, so an owner that goes away cannot leave a callback behind. Move-only; a handle that
// outlives its registry simply has nothing left to remove.
class [[nodiscard]] CallbackHandle {
public:
    CallbackHandle() = default;
    CallbackHandle(std::weak_ptr<Detail::CallbackRemover> registry_, uint64_t id_) : registry(std::move(registry_)), id(id_) {}
    CallbackHandle(CallbackHandle&& other) noexcept : registry(std::move(other.registry)), id(other.id) { other.id = 0; }
    CallbackHandle& operator=(CallbackHandle&& other) noexcept {
        if (this != &other) {
            Reset();
            registry = std::move(other.registry);
            id = other.id;
            other.id = 0;
        }
        return *this;
    }
    CallbackHandle(const CallbackHandle&) = delete;
    CallbackHandle& operator=(const CallbackHandle&) = delete;
    ~CallbackHandle() { Reset(); }

    // Removes the callback now.
    void Reset() {
        if (id == 0) return;
        if (const auto alive = registry.lock()) alive->Remove(id);
        registry.reset();
        id = 0;
    }
    explicit operator bool() const { return id != 0; }

private:
    std::weak_ptr<Detail::CallbackRemover> registry;
    uint64_t id = 0;
};

}  // namespace Engine
