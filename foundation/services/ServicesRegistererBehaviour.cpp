#include "foundation/services/ServicesRegistererBehaviour.h"

namespace Velmora::Core {

void ServicesRegistererBehaviour::Start() {
    if (registerOnStart) RegisterServices();
}

void ServicesRegistererBehaviour::RegisterServices() { services.RegisterServices(); }

}  // namespace Velmora::Core
