#pragma once

#include "engine/core/Component.h"
#include "foundation/services/IServicesRegisterer.h"
#include "foundation/services/ServiceImplementationsContainer.h"

namespace Velmora::Core {

// A scene component that registers its authored service implementations when asked, and when
// it starts if registerOnStart is set.
class ServicesRegistererBehaviour : public Engine::Component, public IServicesRegisterer {
public:
    bool registerOnStart = false;
    ServiceImplementationsContainer services;

    void Start() override;
    void RegisterServices() override;
};

}  // namespace Velmora::Core
