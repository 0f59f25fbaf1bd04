#pragma once

#include <memory>

#include "appflow/statesmanager/IQVStatesInstantiator.h"
#include "engine/di/DiContainer.h"

namespace Velmora::StatesManager {

// Resolves states from a container (where QVStatesContainerManagerSetup bound them). A type the
// container cannot make as a QVState gives null, with the reason logged.
class QVStatesContainerInstantiator final : public IQVStatesInstantiator {
public:
    explicit QVStatesContainerInstantiator(std::shared_ptr<Engine::DiContainer> container);

    std::shared_ptr<QVState> Instantiate(std::type_index stateType) override;

private:
    std::shared_ptr<Engine::DiContainer> container;
};

}  // namespace Velmora::StatesManager
