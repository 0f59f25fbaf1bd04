#include "foundation/services/ServiceImplementationsContainer.h"

#include "foundation/services/IServiceImplementation.h"

namespace Velmora::Core {

void ServiceImplementationsContainer::RegisterServices() {
    for (const Engine::Ref<Engine::Component>& service : services) {
        if (auto* implementation = dynamic_cast<IServiceImplementation*>(service.Get())) implementation->SetSelfAsImplementation();
    }
}

}  // namespace Velmora::Core
