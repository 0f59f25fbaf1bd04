#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/log/Log.h"
#include "engine/log/RunGuarded.h"

namespace Engine {

// Sends UI events to the components that implement a handler interface. Only enabled
// components on active objects receive them; a handler that throws is logged and the others
// still run. Handlers may disable or destroy objects while an event is delivered. Main thread.
class ExecuteEvents {
public:
    // Calls call(handler) for every such component on the target; true when there was one.
    template <class Handler, class Call>
    static bool Execute(Object* target, Call&& call) {
        if (target == nullptr || !target->ActiveInHierarchy()) return false;
        std::vector<Ref<Component>> handlers;
        for (Handler* handler : target->GetComponents<Handler>()) {
            auto* component = dynamic_cast<Component*>(handler);
            if (component != nullptr && component->IsActiveAndEnabled()) handlers.emplace_back(component);
        }
        for (const Ref<Component>& component : handlers) {
            if (!component || !component->IsActiveAndEnabled()) continue;
            Guarded([&] { call(*dynamic_cast<Handler*>(component.Get())); }, [&](std::string_view what) {
                Log::Error("[UI] An event handler on \"{}\" threw: {}", component->GetObject().Name(), what);
            });
        }
        return !handlers.empty();
    }

    // The first object at or above start with an enabled component implementing Handler.
    template <class Handler>
    static Object* GetEventHandler(Object* start) {
        for (Object* object = start; object != nullptr;
             object = object->GetTransform().Parent() != nullptr ? &object->GetTransform().Parent()->GetObject() : nullptr) {
            for (Handler* handler : object->GetComponents<Handler>()) {
                auto* component = dynamic_cast<Component*>(handler);
                if (component != nullptr && component->IsActiveAndEnabled()) return object;
            }
        }
        return nullptr;
    }

    // Sends to the first handler at or above start; returns the object that took it, or null.
    template <class Handler, class Call>
    static Object* ExecuteHierarchy(Object* start, Call&& call) {
        Object* handler = GetEventHandler<Handler>(start);
        if (handler != nullptr) Execute<Handler>(handler, call);
        return handler;
    }
};

}  // namespace Engine
