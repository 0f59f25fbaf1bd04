#pragma once

#include <memory>

#include "appflow/statesmanager/QVStatesManagerSetup.h"
#include "engine/di/DiContainer.h"

namespace Velmora::StatesManager {

// A setup that also binds every registered state in a container as a transient, so each entry
// gets a new object with its dependencies injected.
class QVStatesContainerManagerSetup final : public QVStatesManagerSetup {
public:
    explicit QVStatesContainerManagerSetup(std::shared_ptr<Engine::DiContainer> container);

    using QVStatesManagerSetup::RegisterState;
    void RegisterState(const QVStateType& stateType, bool initialState, QVStatesCachingMode cachingMode) override;

private:
    std::shared_ptr<Engine::DiContainer> container;
};

}  // namespace Velmora::StatesManager
