#pragma once

#include <string>

#include "foundation/protection/EncryptedBytes.h"
#include "foundation/protection/IEncryptedValue.h"

namespace Velmora::Core {

// A value kept in memory only in scrambled form, so that a memory scanner can neither find nor
// change it; each write draws a new key and new noise. A value never written reads 0 (or no
// text); a tampered one reads 0. Main thread.
template <class T>
class EncryptedValue : public EncryptedBytes, public IEncryptedValue {
public:
    explicit EncryptedValue(uint32_t noiseLevel = DefaultNoiseLevel) : EncryptedBytes(noiseLevel) {}

    virtual std::string ToString() const = 0;
    virtual T Value() const = 0;
    virtual void SetValue(T value) = 0;
};

}  // namespace Velmora::Core
