#pragma once

namespace Velmora::Core {

// Base of data assets that react when the running game enables or disables them.
class VLAsset {
public:
    virtual ~VLAsset() = default;
    virtual void OnRuntimeEnable() {}
    virtual void OnRuntimeDisable() {}
};

}  // namespace Velmora::Core
