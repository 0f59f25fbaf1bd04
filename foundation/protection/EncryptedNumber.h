#pragma once

#include <cstdint>
#include <type_traits>

#include <fmt/format.h>

#include "foundation/protection/EncryptedValue.h"

namespace Velmora::Core {

// The six number types: the value's bytes (a float's bit pattern) scrambled from the first to
// the last non-zero byte.
template <class T>
    requires(std::is_arithmetic_v<T> && (sizeof(T) == 4 || sizeof(T) == 8))
class EncryptedNumber : public EncryptedValue<T> {
public:
    EncryptedNumber() = default;
    EncryptedNumber(T value, uint32_t noiseLevel) : EncryptedValue<T>(noiseLevel) { SetValue(value); }
    EncryptedNumber(const EncryptedBytes::Buffer& bytes, uint32_t noiseLevel) : EncryptedValue<T>(noiseLevel) { this->SetFromBytes(bytes); }

    T Value() const override {
        if constexpr (sizeof(T) == 4) {
            return this->LoadFixed4().template As<T>();
        } else {
            return this->LoadFixed8().template As<T>();
        }
    }
    void SetValue(T value) override {
        if constexpr (sizeof(T) == 4) {
            this->StoreFixed(Byte4::Of(value));
        } else {
            this->StoreFixed(Byte8::Of(value));
        }
    }
    std::string ToString() const override { return fmt::format("{}", Value()); }
};

class EncryptedInt final : public EncryptedNumber<int32_t> {
public:
    using EncryptedNumber::EncryptedNumber;
};
class EncryptedUint final : public EncryptedNumber<uint32_t> {
public:
    using EncryptedNumber::EncryptedNumber;
};
class EncryptedLong final : public EncryptedNumber<int64_t> {
public:
    using EncryptedNumber::EncryptedNumber;
};
class EncryptedUlong final : public EncryptedNumber<uint64_t> {
public:
    using EncryptedNumber::EncryptedNumber;
};
class EncryptedFloat final : public EncryptedNumber<float> {
public:
    using EncryptedNumber::EncryptedNumber;
};
class EncryptedDouble final : public EncryptedNumber<double> {
public:
    using EncryptedNumber::EncryptedNumber;
};

}  // namespace Velmora::Core
