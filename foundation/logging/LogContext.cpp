#include "foundation/logging/LogContext.h"

#include "engine/core/Component.h"

namespace Velmora {

LogContext::LogContext(const Engine::Component* component) : object(component != nullptr ? &component->GetObject() : nullptr) {}

}  // namespace Velmora
