#pragma once

namespace Velmora::Core {

// Optional hook of a ResourceAssetSingleton: told once the asset has been found.
class IResourceAssetSingletonLoaded {
public:
    virtual ~IResourceAssetSingletonLoaded() = default;
    virtual void OnLoaded() = 0;
};

}  // namespace Velmora::Core
