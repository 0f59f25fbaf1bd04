#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "foundation/protection/Encryptor.h"

namespace Velmora::Core {

// The stored fields of a protected value and their versioned byte form, shared by every value
// type. The byte form is outside input when it is read back: every length, count, offset and
// cut count is checked before it is used, and a form that does not check out is ignored (the
// value keeps what it held). Main thread.
class EncryptedBytes {
public:
    using Buffer = Encryptor::Buffer;
    static constexpr uint32_t DefaultNoiseLevel = 3;
    static constexpr uint8_t Version = 2;

    explicit EncryptedBytes(uint32_t noiseLevel_ = DefaultNoiseLevel) { SetNoiseLevel(noiseLevel_); }

    uint32_t NoiseLevel() const { return noiseLevel; }
    // 256 or more is ignored.
    void SetNoiseLevel(uint32_t value) {
        if (value < 256) noiseLevel = value;
    }

    void Reset();
    Buffer GetBytes() const;
    // Dispatches on the version byte (2 or 1); anything else is ignored.
    void SetFromBytes(const Buffer& bytes);
    void SetFromBytesV2(const Buffer& bytes);
    void SetFromBytesV1(const Buffer& bytes);

    bool HasData() const { return data.has_value(); }

protected:
    // The byte-array path: trim, key, substitute, noise, checksum.
    void StoreBytes(const Buffer& plain);
    void StoreFixed(const Byte4& plain);
    void StoreFixed(const Byte8& plain);
    // The kept plain bytes, or nothing without data or when they do not check out.
    std::optional<Buffer> LoadBytes() const;
    Byte4 LoadFixed4() const;
    Byte8 LoadFixed8() const;

    uint32_t CutStart() const { return numCutStartingBytes; }
    uint32_t CutEnd() const { return numCutEndingBytes; }

private:
    std::optional<Buffer> data;
    uint8_t key = 0;
    std::optional<Buffer> offsets;
    uint8_t checksum = 0;
    uint32_t numCutStartingBytes = 0;
    uint32_t numCutEndingBytes = 0;
    uint32_t noiseLevel = DefaultNoiseLevel;
};

}  // namespace Velmora::Core
