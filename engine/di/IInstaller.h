#pragma once

namespace Engine {

class DiContainer;

// Adds a group of bindings to a container; installers run in the order they are given.
class IInstaller {
public:
    virtual ~IInstaller() = default;
    virtual void InstallBindings(DiContainer& container) = 0;
};

}  // namespace Engine
