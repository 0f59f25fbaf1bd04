#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/LifeToken.h"

namespace Engine {

class Object;
class Transform;

// The per-frame hooks, as bits: the runtime calls a phase only on components whose type has it.
enum class UpdatePhase : uint8_t { Fixed = 1, Normal = 2, Late = 4 };
inline constexpr int UpdatePhaseCount = 3;
inline constexpr uint8_t AllUpdatePhases = 7;

// Base of every behaviour attached to an object. The engine calls the hooks on the main thread:
// Awake and OnEnable when the component comes alive (for a scene being built, for all of its
// objects before any Start), Start before its first update, then FixedUpdate, Update and
// LateUpdate each frame while active and enabled. Exceptions thrown by a hook are logged and the
// frame goes on. Copying a component copies its fields, never its identity or its owner.
class Component : public Trackable {
public:
    using Cloner = std::unique_ptr<Component> (*)(const Component&);

    Component() = default;
    Component(const Component& other) : Trackable(other), enabled(other.enabled) {}
    Component& operator=(const Component&) = delete;
    ~Component() override = default;

    Object& GetObject() const { return *owner; }
    Transform& GetTransform() const;

    bool Enabled() const { return enabled; }
    void SetEnabled(bool value);
    bool IsActiveAndEnabled() const;

    // Lower runs earlier within each phase; ties keep creation order.
    virtual int ExecutionOrder() const { return 0; }

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

    // Work tied to this component (routines) registers a stop action here; all of them run once
    // when the component is disabled or destroyed.
    void AddStopHook(std::function<void()> stop) { stopHooks.push_back(std::move(stop)); }

    // The update phases that type T overrides. A hook it declares where this cannot see it
    // (private or protected) counts as overridden, so it is always called.
    template <class T>
    static constexpr uint8_t UpdatePhasesOf() {
        using BaseHook = void (Component::*)();
        uint8_t phases = 0;
        if constexpr (!requires { { &T::FixedUpdate } -> std::same_as<BaseHook>; }) phases |= static_cast<uint8_t>(UpdatePhase::Fixed);
        if constexpr (!requires { { &T::Update } -> std::same_as<BaseHook>; }) phases |= static_cast<uint8_t>(UpdatePhase::Normal);
        if constexpr (!requires { { &T::LateUpdate } -> std::same_as<BaseHook>; }) phases |= static_cast<uint8_t>(UpdatePhase::Late);
        return phases;
    }

private:
    friend class Object;
    friend class Runtime;

    void RunStopHooks();

    Object* owner = nullptr;
    Cloner cloner = nullptr;
    bool started = false;
    uint8_t updatePhases = AllUpdatePhases;
    bool enabled = true;
    bool awoken = false;
    bool enableNotified = false;
    bool destroyPending = false;
    int order = 0;
    uint64_t sequence = 0;
    int activeIndex = -1;
    std::vector<std::function<void()>> stopHooks;
};

}  // namespace Engine
