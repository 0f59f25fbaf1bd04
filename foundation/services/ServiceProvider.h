#pragma once

#include <memory>
#include <type_traits>

#include "engine/util/TypeName.h"
#include "foundation/logging/Debug.h"
#include "foundation/services/ServiceImplementationHolder.h"
#include "foundation/startup/StaticStateRegistry.h"

namespace Velmora::Core {

// A service with a default implementation. On first use the provider makes a DefaultImplT and
// installs it, unless the service already has an implementation then (a warning is logged and
// the provider has no default). Setting null restores the default. Any thread. ServiceT declares
// its TypeFullName; DefaultImplT derives from ServiceT and has a parameterless constructor.
// A new runtime's boot installs the default again.
template <class ServiceT, class DefaultImplT>
class ServiceProvider {
    static_assert(std::is_base_of_v<ServiceT, DefaultImplT>, "the default implementation must implement its service");

public:
    static ServiceT* Implementation() {
        GetState();
        return Holder::Implementation();
    }
    static void SetImplementation(ServiceT* value) {
        State& state = GetState();
        Holder::SetImplementation(value != nullptr ? value : state.defaultImplementation.get());
    }
    // Null when the service had an implementation before the provider was first used.
    static DefaultImplT* DefaultImplementation() { return GetState().defaultImplementation.get(); }
    static void ResetImplementation() { SetImplementation(nullptr); }

private:
    using Holder = ServiceImplementationHolder<ServiceT>;

    struct State {
        std::unique_ptr<DefaultImplT> defaultImplementation;
    };

    static State& GetState() {
        static State state = MakeState();
        static const bool resetRegistered =
            (Internal::StaticStateRegistry::Add([] { Holder::SetImplementation(state.defaultImplementation.get()); }), true);
        (void)resetRegistered;
        return state;
    }

    static State MakeState() {
        State state;
        if (Holder::Implementation() != nullptr) {
            Debug::LogWarningFormat("ServiceProvider - Duplicate initialization of the service {0}!", Engine::FullTypeName<ServiceT>());
            return state;
        }
        state.defaultImplementation = std::make_unique<DefaultImplT>();
        Holder::SetImplementation(state.defaultImplementation.get());
        return state;
    }
};

}  // namespace Velmora::Core
