/*
 * Makes states by resolving them from a container by run-time type, turning a resolve error into a
 * log line and a null result.
 */
#include "appflow/statesmanager/QVStatesContainerInstantiator.h"

#include <stdexcept>

#include "appflow/statesmanager/QVState.h"
#include "engine/di/DiResolveError.h"
#include "foundation/logging/Debug.h"

namespace Velmora::StatesManager {

QVStatesContainerInstantiator::QVStatesContainerInstantiator(std::shared_ptr<Engine::DiContainer> container_)
    : container(std::move(container_)) {
    if (!container) throw std::invalid_argument("QVStatesContainerInstantiator: container is null.");
}

std::shared_ptr<QVState> QVStatesContainerInstantiator::Instantiate(std::type_index stateType) {
    try {
        // Only DiResolveError becomes null; another exception leaves this method, and
        // QVStatesManager::CreateState catches it and stops the machine.
        return container->ResolveAs<QVState>(stateType);
    } catch (const Engine::DiResolveError& error) {
        Debug::LogError(std::string("[QVStatesContainerInstantiator] ") + error.what());
        return nullptr;
    }
}

}  // namespace Velmora::StatesManager
