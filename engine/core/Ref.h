#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>

#include "engine/core/CloneFixups.h"
#include "engine/core/LifeToken.h"

namespace Engine {

// Weak handle to an engine object or component (main thread). It reads as empty as soon as
// the target is destroyed, so code holding one never reaches freed memory.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    // A target that is not an engine object or component cannot be tracked and reads as empty.
    Ref(T* target_) : target(target_) {
        const Trackable* trackable = target_ != nullptr ? AsTrackable(target_) : nullptr;
        if (trackable != nullptr) life = trackable->Life();
    }
    Ref(T& target_) : Ref(&target_) {}

    Ref(const Ref& other) : target(other.target), life(other.life) { TrackWhileCloning(); }
    Ref& operator=(const Ref& other) {
        target = other.target;
        life = other.life;
        return *this;
    }
    Ref(Ref&&) noexcept = default;
    Ref& operator=(Ref&&) noexcept = default;

    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const { return life && life->alive ? target : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    void Reset() {
        target = nullptr;
        life.reset();
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }

private:
    static const Trackable* AsTrackable(const T* value) {
        if constexpr (std::is_base_of_v<Trackable, T>) {
            return value;
        } else {
            return dynamic_cast<const Trackable*>(value);
        }
    }

    void TrackWhileCloning() {
        Detail::CloneFixups* fixups = Detail::CloneFixups::Active();
        if (fixups == nullptr || !life) return;
        fixups->Track(this, life.get(), [](void* self, Trackable* replacement) {
            auto* ref = static_cast<Ref*>(self);
            T* retargeted = dynamic_cast<T*>(replacement);
            if (retargeted != nullptr) *ref = Ref(retargeted);
        });
    }

    T* target = nullptr;
    std::shared_ptr<LifeToken> life;
};

}  // namespace Engine
