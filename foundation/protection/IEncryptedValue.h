#pragma once

namespace Velmora::Core {

// Marks the protected value types.
class IEncryptedValue {
public:
    virtual ~IEncryptedValue() = default;
};

}  // namespace Velmora::Core
