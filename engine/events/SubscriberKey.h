#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>

#include "engine/core/LifeToken.h"

namespace Engine {

// Identity of one subscription: the subscribing object plus the method (or an explicit tag for
// lambdas). Two subscriptions with equal keys are the same subscription. When the owner is an
// engine object or component, the key also remembers its liveness so a dead owner can be skipped.
class SubscriberKey {
public:
    SubscriberKey() = default;

    // A key for a callback that is not a member function: the owner plus a caller-chosen tag.
    static SubscriberKey Of(const void* owner, std::uintptr_t tag = 0) {
        SubscriberKey key;
        key.owner = owner;
        std::memcpy(key.method.data(), &tag, sizeof tag);
        return key;
    }
    static SubscriberKey Of(const Trackable& owner, std::uintptr_t tag = 0) {
        SubscriberKey key = Of(static_cast<const void*>(&owner), tag);
        key.life = owner.Life();
        return key;
    }

    // A key for (object, &Type::Method).
    template <class T, class Method>
        requires std::is_member_function_pointer_v<Method>
    static SubscriberKey ForMethod(const T* object, Method memberFunction) {
        static_assert(sizeof(Method) <= sizeof(MethodBytes), "member function pointer too large");
        SubscriberKey key;
        key.owner = object;
        key.isMethod = true;
        std::memcpy(key.method.data(), &memberFunction, sizeof(Method));
        if constexpr (std::is_base_of_v<Trackable, T>) {
            if (object != nullptr) key.life = object->Life();
        }
        return key;
    }

    const void* Owner() const { return owner; }
    // False once the owning engine object is destroyed; keys without such an owner never die.
    bool IsOwnerAlive() const { return !life || life->alive; }

    friend bool operator==(const SubscriberKey& a, const SubscriberKey& b) {
        return a.owner == b.owner && a.isMethod == b.isMethod && a.method == b.method;
    }

    std::size_t Hash() const {
        std::size_t h = std::hash<const void*>{}(owner);
        for (unsigned char byte : method) h = h * 131 + byte;
        return h ^ static_cast<std::size_t>(isMethod);
    }

private:
    using MethodBytes = std::array<unsigned char, 16>;

    const void* owner = nullptr;
    bool isMethod = false;
    MethodBytes method{};
    // Shared, not weak: the token is tiny and must stay readable after its owner is gone.
    std::shared_ptr<const LifeToken> life;
};

}  // namespace Engine

template <>
struct std::hash<Engine::SubscriberKey> {
    std::size_t operator()(const Engine::SubscriberKey& key) const noexcept { return key.Hash(); }
};
