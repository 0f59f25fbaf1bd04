#pragma once

#include <atomic>
#include <type_traits>
#include <vector>

#include "engine/content/Resources.h"
#include "engine/core/Application.h"
#include "engine/core/Object.h"
#include "engine/scenes/SceneManager.h"
#include "engine/util/TypeName.h"
#include "foundation/logging/Debug.h"
#include "foundation/startup/StaticStateRegistry.h"
#include "foundation/threading/ThreadDispatcher.h"

namespace Velmora::Core {

// The per-type lookup behind SingletonBehaviour<T> (T a component, found in the loaded scenes)
// and SingletonAsset<T> (T a data asset, found among the loaded assets): the registered instance,
// the quitting flag and the factory that makes a new instance. Instance() may be called from any
// thread; finding, creating and registering happen on the main thread. The fields are atomic,
// and a destroyed instance is unregistered by its own destroy hook, so a lookup never returns a
// dead one.
template <class T>
class SingletonObjectHelper {
public:
    using Supplier = T* (*)();

    // The one instance, found or made on the main thread; null after quit or when none could be
    // made. From a worker it blocks until the main thread's next drain, so never call it from a
    // thread the main thread waits for. What the creation throws reaches the caller.
    static T* Instance() {
        State& state = GetState();
        if (state.quitting.load()) {
            Debug::LogWarningFormat("[Singleton] The instance of {0} was destroyed when the application quit; no new one is made.",
                                    Engine::FullTypeName<T>());
            return nullptr;
        }
        if (state.instance.load() == nullptr) {
            ThreadDispatcher::InvokeAndWait(&CreateOnMainThread);
            if (state.instance.load() == nullptr)
                Debug::LogErrorFormat("[Singleton] Failed to create the instance of {0}.", Engine::FullTypeName<T>());
        }
        return state.instance.load();
    }

    // Main thread, from the component's creation hook: the first one registers, later ones are
    // destroyed (the component, not its object).
    static void Register(T& candidate) {
        State& state = GetState();
        T* registered = state.instance.load();
        if (registered == nullptr) {
            state.instance.store(&candidate);
        } else if (registered != &candidate) {
            LogMultipleInstances();
            DestroyExtra(candidate);
        }
    }

    // Main thread, from the component's destroy hook.
    static void Unregister(const T& destroyed) {
        T* expected = const_cast<T*>(&destroyed);
        GetState().instance.compare_exchange_strong(expected, nullptr);
    }

    // Only the registered instance's quit marks the type as quitting.
    static void SetApplicationIsQuitting(const T& quitting) {
        State& state = GetState();
        if (state.instance.load() == &quitting) state.quitting.store(true);
    }

    static bool ApplicationIsQuitting() { return GetState().quitting.load(); }

    static void SetSupplier(Supplier supplier) { GetState().supplier.store(supplier); }

    static void LogMultipleInstances() {
        Debug::LogErrorFormat("[Singleton] There should never be more than one {0}; the extra ones are destroyed.",
                              Engine::FullTypeName<T>());
    }

private:
    struct State {
        std::atomic<T*> instance{nullptr};
        std::atomic<bool> quitting{false};
        std::atomic<Supplier> supplier{nullptr};
    };

    static State& GetState() {
        static State state;
        static const bool resetRegistered = [] {
            Internal::StaticStateRegistry::Add([] {
                state.instance.store(nullptr);
                state.quitting.store(false);
            });
            return true;
        }();
        (void)resetRegistered;
        return state;
    }

    static constexpr bool IsComponent = std::is_base_of_v<Engine::Component, T>;

    static std::vector<T*> FindLoaded() {
        if constexpr (IsComponent) {
            return Engine::SceneManager::Instance().FindObjectsOfType<T>(true);
        } else {
            return Engine::Resources::Current().FindObjectsOfTypeAll<T>();
        }
    }

    // The extra one goes: a component is destroyed, an asset is dropped from the loaded assets.
    static void DestroyExtra(T& extra) {
        if constexpr (IsComponent) {
            Engine::Object::Destroy(&extra);
        } else {
            Unregister(extra);
            Engine::Resources::Current().Remove(extra);
        }
    }

    static void CreateOnMainThread() {
        State& state = GetState();
        if (state.instance.load() != nullptr) return;
        const std::vector<T*> found = FindLoaded();
        if (!found.empty()) {
            state.instance.store(found.front());
            if (found.size() > 1) {
                LogMultipleInstances();
                for (std::size_t i = 1; i < found.size(); ++i) DestroyExtra(*found[i]);
            }
            return;
        }
        if (!Engine::Application::IsPlaying()) {
            Debug::LogErrorFormat("[Singleton] A new {0} can be made only while the application runs.", Engine::FullTypeName<T>());
            return;
        }
        const Supplier supplier = state.supplier.load();
        state.instance.store(supplier != nullptr ? supplier() : nullptr);
    }
};

}  // namespace Velmora::Core
