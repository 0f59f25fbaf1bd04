#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace Velmora::Core {

// One receiver of a Signal: the object whose components answer the named method.
class SignalTarget {
public:
    SignalTarget() = default;
    SignalTarget(Engine::Object* targetObject_, std::string method_) : targetObject(targetObject_), method(std::move(method_)) {}

    Engine::Ref<Engine::Object> targetObject;
    std::string method;
};

}  // namespace Velmora::Core
