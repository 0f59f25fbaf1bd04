#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "foundation/services/IServicesRegisterer.h"

namespace Velmora::Core {

// An authored list of service implementations. RegisterServices asks each one that implements
// IServiceImplementation, in list order, to register itself; other and destroyed entries are
// skipped. Main thread.
class ServiceImplementationsContainer : public IServicesRegisterer {
public:
    std::vector<Engine::Ref<Engine::Component>> services;

    void RegisterServices() override;
};

}  // namespace Velmora::Core
