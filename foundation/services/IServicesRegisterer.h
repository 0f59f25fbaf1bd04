#pragma once

namespace Velmora::Core {

// Something that registers a set of service implementations.
class IServicesRegisterer {
public:
    virtual ~IServicesRegisterer() = default;
    virtual void RegisterServices() = 0;
};

}  // namespace Velmora::Core
