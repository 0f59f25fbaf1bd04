#pragma once

#include <string_view>
#include <type_traits>
#include <typeindex>

#include "engine/di/DiContainer.h"
#include "engine/util/TypeName.h"


namespace Velmora::StatesManager {

class QVState;

// A state type as the machine knows it at run time: its identity, the names its messages use and
// how a container binds it. Every state declares its dotted TypeFullName.
struct QVStateType {
    std::type_index Type;
    std::string_view FullName;
    std::string_view ClassName;
    // Null for a type the container could not make (no Create factory, no default constructor).
    void (*BindTransient)(Engine::DiContainer& container);

    template <class T>
        requires(std::is_base_of_v<QVState, T> && Engine::NamedType<T>)
    static QVStateType Of() {
        void (*bind)(Engine::DiContainer&) = nullptr;
        if constexpr (requires(Engine::DiContainer& container) { T::Create(container); } || std::is_default_constructible_v<T>) {
            bind = [](Engine::DiContainer& container) {
                container.BindTransient<T>();
                // The machine resolves states by run-time type, as the state base.
                container.DeclareBase<T, QVState>();
            };
        }
        return QVStateType{typeid(T), Engine::FullTypeName<T>(), Engine::ShortTypeName<T>(), bind};
    }
};

}  // namespace Velmora::StatesManager
