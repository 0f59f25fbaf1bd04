#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "foundation/protection/Byte4.h"
#include "foundation/protection/Byte8.h"

namespace Velmora::Core {

// Scrambles protected values: a byte substitution table made from a seed, chained through a
// one-byte key, hidden among random noise bytes and closed with a one-byte XOR checksum. The
// per-run instance takes a new seed in every run, so stored forms are re-keyed on reading.
// Keys and noise come from one generator for the process, so two writes never repeat each
// other. Main thread.
class Encryptor {
public:
    using Buffer = std::vector<uint8_t>;
    static constexpr uint8_t ChecksumBase = 0x5A;

    static Encryptor& GetEncryptor();
    static Encryptor& GetEncryptor(int32_t seed);

    int32_t Seed() const { return seed; }
    static uint8_t GenerateKey();

    uint8_t Encrypt(uint8_t value, uint8_t& key) const;
    uint8_t Decrypt(uint8_t value, uint8_t& key) const;
    Buffer Encrypt(const Buffer& data, uint8_t key) const;
    Buffer Decrypt(const Buffer& data, uint8_t key) const;

    Buffer EncryptWithNoise(const Buffer& plain, uint32_t noiseLevel, uint8_t& key, std::optional<Buffer>& offsets, uint8_t& checksum,
                            uint32_t& numCutStartingBytes, uint32_t& numCutEndingBytes) const;
    Buffer EncryptWithNoise(const Byte4& plain, uint32_t noiseLevel, uint8_t& key, std::optional<Buffer>& offsets, uint8_t& checksum,
                            uint32_t& numCutStartingBytes, uint32_t& numCutEndingBytes) const;
    Buffer EncryptWithNoise(const Byte8& plain, uint32_t noiseLevel, uint8_t& key, std::optional<Buffer>& offsets, uint8_t& checksum,
                            uint32_t& numCutStartingBytes, uint32_t& numCutEndingBytes) const;

    // The kept plain bytes (cut bytes not restored), or nothing when the checksum or the noise
    // layout does not check out.
    std::optional<Buffer> DecryptWithNoise(const Buffer& data, uint8_t key, const std::optional<Buffer>& offsets, uint8_t checksum) const;
    // All zero when anything does not check out.
    Byte4 DecryptWithNoise4(const Buffer& data, uint8_t key, const std::optional<Buffer>& offsets, uint8_t checksum,
                            uint32_t numCutStartingBytes, uint32_t numCutEndingBytes) const;
    Byte8 DecryptWithNoise8(const Buffer& data, uint8_t key, const std::optional<Buffer>& offsets, uint8_t checksum,
                            uint32_t numCutStartingBytes, uint32_t numCutEndingBytes) const;

    // Moves bytes scrambled with fromSeed's table onto this one's, in place, keeping the key.
    bool ReencryptFromSeed(Buffer& data, int32_t fromSeed, uint8_t key, const std::optional<Buffer>& offsets, uint8_t checksum,
                           uint8_t& newChecksum) const;

    static Buffer AddNoise(const Buffer& data, uint32_t noiseLevel, std::optional<Buffer>& offsets);
    // Nothing when the offsets do not describe the buffer (outside input is checked here).
    static std::optional<Buffer> RemoveNoise(const Buffer& dataWithNoise, const std::optional<Buffer>& offsets);
    static uint8_t Checksum(const Buffer& data);
    static bool VerifyChecksum(const Buffer& data, uint8_t checksum);

    static uint8_t GetByteAtIndex(const Byte4& bytes, int index);
    static void setByteAtIndex(Byte4& bytes, int index, uint8_t value);
    static uint8_t GetByteAtIndex(const Byte8& bytes, int index);
    static void setByteAtIndex(Byte8& bytes, int index, uint8_t value);

    explicit Encryptor(int32_t seed);

private:
    template <size_t N>
    Buffer EncryptFixed(const std::array<uint8_t, N>& bytes, uint32_t noiseLevel, uint8_t& key, std::optional<Buffer>& offsets,
                        uint8_t& checksum, uint32_t& numCutStartingBytes, uint32_t& numCutEndingBytes) const;
    template <size_t N>
    std::array<uint8_t, N> DecryptFixed(const Buffer& data, uint8_t key, const std::optional<Buffer>& offsets, uint8_t checksum,
                                        uint32_t numCutStartingBytes, uint32_t numCutEndingBytes) const;
    Buffer Scramble(const Buffer& kept, uint32_t noiseLevel, uint8_t& key, std::optional<Buffer>& offsets, uint8_t& checksum) const;

    std::array<uint8_t, 256> encryptionTable{};
    std::array<uint8_t, 256> decryptionTable{};
    int32_t seed;
};

}  // namespace Velmora::Core
