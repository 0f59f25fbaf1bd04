/*
 * Registers a state twice over: in the base setup for the machine, and as a transient in the
 * container that will make it.
 */
#include "appflow/statesmanager/QVStatesContainerManagerSetup.h"

#include <stdexcept>
#include <string>

namespace Velmora::StatesManager {

QVStatesContainerManagerSetup::QVStatesContainerManagerSetup(std::shared_ptr<Engine::DiContainer> container_)
    : container(std::move(container_)) {
    if (!container) throw std::invalid_argument("QVStatesContainerManagerSetup: container is null.");
}

void QVStatesContainerManagerSetup::RegisterState(const QVStateType& stateType, bool initialState, QVStatesCachingMode cachingMode) {
    // Checked before anything is recorded, so a refused type ends up neither in the setup nor in
    // the container.
    if (stateType.BindTransient == nullptr) {
        throw std::logic_error(std::string(stateType.FullName) + " declares no Create factory for the container.");
    }
    QVStatesManagerSetup::RegisterState(stateType, initialState, cachingMode);
    stateType.BindTransient(*container);
}

}  // namespace Velmora::StatesManager
