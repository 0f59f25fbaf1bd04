#pragma once

#include <any>
#include <mutex>
#include <type_traits>

#include "foundation/services/IServiceImplementation.h"
#include "foundation/startup/StaticStateRegistry.h"

namespace Velmora::Core {

// The current implementation of one service type, shared by the whole process. It does not own
// the implementation: an object that registers itself must be replaced (or the provider reset)
// before it goes away. Reading and setting are locked, so any thread may use them; the hooks
// run outside the lock, on the setting thread. Emptied when a new runtime boots.
template <class ServiceT>
class ServiceImplementationHolder {
public:
    static ServiceT* Implementation() {
        State& state = GetState();
        std::lock_guard lock(state.mutex);
        return state.implementation;
    }

    // Null and the current implementation are ignored. Otherwise the value is stored, then the
    // previous implementation hears OnRemovedAsImplementation and the new one
    // OnSetAsImplementation, for those that implement IServiceImplementation.
    static void SetImplementation(ServiceT* value) {
        if (value == nullptr) return;
        State& state = GetState();
        ServiceT* previous = nullptr;
        {
            std::lock_guard lock(state.mutex);
            if (state.implementation == value) return;
            previous = state.implementation;
            state.implementation = value;
        }
        if (IServiceImplementation* hooks = Hooks(previous)) hooks->OnRemovedAsImplementation();
        if (IServiceImplementation* hooks = Hooks(value)) hooks->OnSetAsImplementation(std::any(previous));
    }

private:
    struct State {
        std::mutex mutex;
        ServiceT* implementation = nullptr;
    };

    static State& GetState() {
        static State state;
        static const bool resetRegistered = (Internal::StaticStateRegistry::Add([] {
                                                 std::lock_guard lock(state.mutex);
                                                 state.implementation = nullptr;
                                             }),
                                             true);
        (void)resetRegistered;
        return state;
    }

    static IServiceImplementation* Hooks(ServiceT* implementation) {
        if constexpr (std::is_polymorphic_v<ServiceT>) {
            return dynamic_cast<IServiceImplementation*>(implementation);
        } else {
            return nullptr;
        }
    }
};

}  // namespace Velmora::Core
