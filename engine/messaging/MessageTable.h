#pragma once

#include <any>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>

#include "engine/core/Component.h"

namespace Engine {

class Object;

// Methods that can be reached by name: a component type declares which of its methods answer
// a message, with no argument or with one, and SendMessage calls every such method on the
// components of an object. Messages no component declares pass over without error. Main thread.
class MessageTable {
public:
    using Handler = std::function<void(Component&, const std::any* argument)>;

    template <class T>
    static void Register(std::string_view method, void (T::*target)()) {
        Add(typeid(T), method, "", [target](Component& component, const std::any*) { (static_cast<T&>(component).*target)(); });
    }

    // argumentType is the full name a signal records for the argument ("System.Single").
    template <class T, class Arg>
    static void Register(std::string_view method, std::string_view argumentType, void (T::*target)(Arg)) {
        using Value = std::remove_cvref_t<Arg>;
        Add(typeid(T), method, argumentType, [target](Component& component, const std::any* argument) {
            // A value of another type does not reach the method, as with a missing method.
            if (argument == nullptr) return;
            if (const Value* value = std::any_cast<Value>(argument)) (static_cast<T&>(component).*target)(*value);
        });
    }

    // Whether some component type declares the method with this argument type (empty: none).
    static bool Declares(const Component& component, std::string_view method, std::string_view argumentType);

    // Calls the named method on every component of the object that declares it.
    static void SendMessage(Object& object, std::string_view method, const std::any* argument = nullptr);

private:
    static void Add(std::type_index type, std::string_view method, std::string_view argumentType, Handler handler);
};

}  // namespace Engine
