#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace Engine::Platform {

// Delivers one answer of an attribution client to its receiver by method name, on the main
// thread after the given unscaled delay (never inside the caller's frame step). A receiver
// destroyed in the meantime gets nothing. Main thread.
class AttributionCallbackSender {
public:
    static void Send(Ref<Object> receiver, std::string method, std::string argument, double delaySeconds = 0.0);
};

}  // namespace Engine::Platform
