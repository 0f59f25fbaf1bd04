#pragma once

#include <mutex>
#include <string>

#include <fmt/format.h>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"
#include "engine/scenes/SceneManager.h"
#include "engine/util/TypeName.h"
#include "shell/singletons/SingletonAlreadyExistsError.h"

// Whether an instance that Instance() creates survives scene loads (Singleton) or goes away
// with the active scene (SingletonScene).
enum class SingletonScope { Process, Scene };

// Base of the game's long-lived service components: at most one live instance per type T,
// reached through Instance(). T derives from Singleton<T> (or SingletonScene<T>) and declares
// its TypeFullName. Main thread only. The per-type lock is re-entrant, so a creation hook may
// look up other singletons, or this one. The known instance and the quitting flag belong to
// the running engine, so a new runtime starts with none.
template <class T, SingletonScope Scope>
class SingletonComponent : public Engine::Component {
public:
    // The live instance: the known one, else the first active T in the loaded scenes, else a
    // new object named after T's full type name. Once the application quits nothing is created,
    // and the last known instance (possibly destroyed, then null) is returned.
    static T* Instance() {
        static_assert(Engine::NamedType<T>, "a singleton type declares its TypeFullName");
        std::lock_guard lock(InstanceLock());
        State& state = CurrentState();
        if (!state.instance && !state.quitting && !Engine::Application::IsQuitting()) {
            state.instance = Engine::SceneManager::Instance().FindObjectOfType<T>();
            if (!state.instance) {
                Engine::Object& object = Engine::Object::Create(std::string(T::TypeFullName));
                T& created = object.AddComponent<T>();
                state.instance = &created;
                if constexpr (Scope == SingletonScope::Process) object.KeepAcrossSceneLoads();
            }
        }
        return state.instance.Get();
    }

protected:
    // Registers this component as the instance; a second live instance destroys its own object
    // and throws SingletonAlreadyExistsError. Derived classes call this first.
    virtual void OnCreated() {
        State& state = CurrentState();
        if (state.instance && state.instance.Get() == this) return;
        if (state.instance) {
            Engine::Object::Destroy(&GetObject());
            throw SingletonAlreadyExistsError(fmt::format("Instance of {} already exists, removing {} ({})", T::TypeFullName,
                                                          GetObject().Name(), T::TypeFullName));
        }
        state.instance = static_cast<T*>(this);
    }
    virtual void OnQuit() { CurrentState().quitting = true; }

private:
    void Awake() final { OnCreated(); }
    void OnApplicationQuit() final { OnQuit(); }

    struct State {
        explicit State(Engine::Runtime&) {}
        Engine::Ref<T> instance;
        bool quitting = false;
    };

    static State& CurrentState() { return Engine::Runtime::Current().GetService<State>(); }
    static std::recursive_mutex& InstanceLock() {
        static std::recursive_mutex lock;
        return lock;
    }
};

template <class T>
using Singleton = SingletonComponent<T, SingletonScope::Process>;

template <class T>
using SingletonScene = SingletonComponent<T, SingletonScope::Scene>;
