#pragma once

#include <any>

namespace Velmora::Core {

// Optional hooks of a service implementation, called by ServiceImplementationHolder.
class IServiceImplementation {
public:
    virtual ~IServiceImplementation() = default;

    // Registers this object as the implementation of its service (ServicesRegisterer calls it).
    virtual void SetSelfAsImplementation() = 0;
    // Called after this object became the implementation; the previous one is passed as a
    // pointer to the service type (null when there was none).
    virtual void OnSetAsImplementation(const std::any& previousImplementation) = 0;
    // Called after another object replaced this one.
    virtual void OnRemovedAsImplementation() = 0;
};

}  // namespace Velmora::Core
