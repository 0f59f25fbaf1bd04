#include "foundation/protection/Encryptor.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <map>
#include <memory>
#include <numeric>
#include <stdexcept>
#include <string>

#include "foundation/protection/BufferHelper.h"
#include "foundation/protection/SFMT.h"

namespace Velmora::Core {

namespace {

// The one generator behind keys and noise, seeded once per process.
SFMT& Generator() {
    static SFMT generator(static_cast<int32_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    return generator;
}

int32_t PerRunSeed() {
    return static_cast<int32_t>(std::chrono::system_clock::now().time_since_epoch().count() & 0xFF);
}

template <class Bytes>
void CheckIndex(int index) {
    constexpr int last = static_cast<int>(sizeof(Bytes)) - 1;
    if (index < 0 || index > last)
        throw std::out_of_range("Invalid index: " + std::to_string(index) + " Bounds are [0-" + std::to_string(last) + "]");
}

}  // namespace

Encryptor::Encryptor(int32_t seed_) : seed(seed_) {
    // Each byte value gets a sort key from the seed's generator; the stable order by key is the
    // table. Stored forms of earlier runs depend on exactly this shuffle, so it stays as it is.
    SFMT generator(seed, SFMT::PeriodType::MT19937);
    std::array<std::pair<int32_t, uint8_t>, 256> keyed{};
    for (size_t i = 0; i < keyed.size(); ++i) keyed[i] = {generator.Next(), static_cast<uint8_t>(i)};
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (size_t i = 0; i < keyed.size(); ++i) {
        encryptionTable[i] = keyed[i].second;
        decryptionTable[keyed[i].second] = static_cast<uint8_t>(i);
    }
}

Encryptor& Encryptor::GetEncryptor(int32_t seed) {
    static std::map<int32_t, std::unique_ptr<Encryptor>> encryptors;
    auto& slot = encryptors[seed];
    if (!slot) slot = std::make_unique<Encryptor>(seed);
    return *slot;
}

Encryptor& Encryptor::GetEncryptor() {
    static Encryptor& singleton = GetEncryptor(PerRunSeed());
    return singleton;
}

uint8_t Encryptor::GenerateKey() { return static_cast<uint8_t>(Generator().NextUInt()); }

uint8_t Encryptor::Encrypt(uint8_t value, uint8_t& key) const {
    const uint8_t out = encryptionTable[static_cast<uint8_t>(value ^ key)];
    key = out;
    return out;
}

uint8_t Encryptor::Decrypt(uint8_t value, uint8_t& key) const {
    const uint8_t out = static_cast<uint8_t>(decryptionTable[value] ^ key);
    key = value;
    return out;
}

Encryptor::Buffer Encryptor::Encrypt(const Buffer& data, uint8_t key) const {
    Buffer out(data.size());
    for (size_t i = 0; i < data.size(); ++i) out[i] = Encrypt(data[i], key);
    return out;
}

Encryptor::Buffer Encryptor::Decrypt(const Buffer& data, uint8_t key) const {
    Buffer out(data.size());
    for (size_t i = 0; i < data.size(); ++i) out[i] = Decrypt(data[i], key);
    return out;
}

Encryptor::Buffer Encryptor::Scramble(const Buffer& kept, uint32_t noiseLevel, uint8_t& key, std::optional<Buffer>& offsets,
                                      uint8_t& checksum) const {
    key = GenerateKey();
    Buffer scrambled = AddNoise(Encrypt(kept, key), noiseLevel, offsets);
    checksum = Checksum(scrambled);
    return scrambled;
}

Encryptor::Buffer Encryptor::EncryptWithNoise(const Buffer& plain, uint32_t noiseLevel, uint8_t& key, std::optional<Buffer>& offsets,
                                              uint8_t& checksum, uint32_t& numCutStartingBytes, uint32_t& numCutEndingBytes) const {
    const Buffer kept = BufferHelper::TrimBuffer(plain, numCutStartingBytes, numCutEndingBytes);
    return Scramble(kept, noiseLevel, key, offsets, checksum);
}

template <size_t N>
Encryptor::Buffer Encryptor::EncryptFixed(const std::array<uint8_t, N>& bytes, uint32_t noiseLevel, uint8_t& key,
                                          std::optional<Buffer>& offsets, uint8_t& checksum, uint32_t& numCutStartingBytes,
                                          uint32_t& numCutEndingBytes) const {
    size_t first = 0;
    while (first < N && bytes[first] == 0) ++first;
    size_t last = N - 1;
    if (first == N) {
        first = 0;
        last = 0;
    } else {
        while (bytes[last] == 0) --last;
    }
    numCutStartingBytes = static_cast<uint32_t>(first);
    numCutEndingBytes = static_cast<uint32_t>(N - 1 - last);
    return Scramble(Buffer(bytes.begin() + static_cast<std::ptrdiff_t>(first), bytes.begin() + static_cast<std::ptrdiff_t>(last) + 1),
                    noiseLevel, key, offsets, checksum);
}

Encryptor::Buffer Encryptor::EncryptWithNoise(const Byte4& plain, uint32_t noiseLevel, uint8_t& key, std::optional<Buffer>& offsets,
                                              uint8_t& checksum, uint32_t& numCutStartingBytes, uint32_t& numCutEndingBytes) const {
    std::array<uint8_t, 4> bytes{};
    std::memcpy(bytes.data(), &plain, 4);
    return EncryptFixed(bytes, noiseLevel, key, offsets, checksum, numCutStartingBytes, numCutEndingBytes);
}

Encryptor::Buffer Encryptor::EncryptWithNoise(const Byte8& plain, uint32_t noiseLevel, uint8_t& key, std::optional<Buffer>& offsets,
                                              uint8_t& checksum, uint32_t& numCutStartingBytes, uint32_t& numCutEndingBytes) const {
    std::array<uint8_t, 8> bytes{};
    std::memcpy(bytes.data(), &plain, 8);
    return EncryptFixed(bytes, noiseLevel, key, offsets, checksum, numCutStartingBytes, numCutEndingBytes);
}

std::optional<Encryptor::Buffer> Encryptor::DecryptWithNoise(const Buffer& data, uint8_t key, const std::optional<Buffer>& offsets,
                                                             uint8_t checksum) const {
    if (!VerifyChecksum(data, checksum)) return std::nullopt;
    const std::optional<Buffer> scrambled = RemoveNoise(data, offsets);
    if (!scrambled) return std::nullopt;
    return Decrypt(*scrambled, key);
}

template <size_t N>
std::array<uint8_t, N> Encryptor::DecryptFixed(const Buffer& data, uint8_t key, const std::optional<Buffer>& offsets, uint8_t checksum,
                                               uint32_t numCutStartingBytes, uint32_t numCutEndingBytes) const {
    std::array<uint8_t, N> bytes{};
    const std::optional<Buffer> kept = DecryptWithNoise(data, key, offsets, checksum);
    // Counted in 64 bits: cut counts from a stored form could otherwise wrap round to N.
    if (!kept || static_cast<uint64_t>(kept->size()) + numCutStartingBytes + numCutEndingBytes != N) return bytes;
    std::copy(kept->begin(), kept->end(), bytes.begin() + numCutStartingBytes);
    return bytes;
}

Byte4 Encryptor::DecryptWithNoise4(const Buffer& data, uint8_t key, const std::optional<Buffer>& offsets, uint8_t checksum,
                                   uint32_t numCutStartingBytes, uint32_t numCutEndingBytes) const {
    const auto bytes = DecryptFixed<4>(data, key, offsets, checksum, numCutStartingBytes, numCutEndingBytes);
    Byte4 result;
    std::memcpy(&result, bytes.data(), 4);
    return result;
}

Byte8 Encryptor::DecryptWithNoise8(const Buffer& data, uint8_t key, const std::optional<Buffer>& offsets, uint8_t checksum,
                                   uint32_t numCutStartingBytes, uint32_t numCutEndingBytes) const {
    const auto bytes = DecryptFixed<8>(data, key, offsets, checksum, numCutStartingBytes, numCutEndingBytes);
    Byte8 result;
    std::memcpy(&result, bytes.data(), 8);
    return result;
}

bool Encryptor::ReencryptFromSeed(Buffer& data, int32_t fromSeed, uint8_t key, const std::optional<Buffer>& offsets, uint8_t checksum,
                                  uint8_t& newChecksum) const {
    if (!VerifyChecksum(data, checksum)) return false;
    size_t stride = 1;
    size_t count = data.size();
    if (offsets && !offsets->empty()) {
        if (data.size() < offsets->size() || data.size() % offsets->size() != 0) return false;
        stride = data.size() / offsets->size();
        count = offsets->size();
        for (uint8_t offset : *offsets) {
            if (offset >= stride) return false;
        }
    }
    const Encryptor& from = GetEncryptor(fromSeed);
    uint8_t fromKey = key;
    uint8_t toKey = key;
    for (size_t i = 0; i < count; ++i) {
        const size_t at = offsets && !offsets->empty() ? i * stride + (*offsets)[i] : i;
        data[at] = Encrypt(from.Decrypt(data[at], fromKey), toKey);
    }
    newChecksum = Checksum(data);
    return true;
}

Encryptor::Buffer Encryptor::AddNoise(const Buffer& data, uint32_t noiseLevel, std::optional<Buffer>& offsets) {
    offsets.reset();
    if (data.empty() || noiseLevel == 0) return data;
    const size_t group = static_cast<size_t>(noiseLevel) + 1;
    Buffer noisy(data.size() * group);
    SFMT& generator = Generator();
    generator.NextBytes(noisy);
    offsets.emplace(data.size());
    for (size_t i = 0; i < data.size(); ++i) {
        const auto offset = static_cast<uint8_t>(generator.Next(static_cast<int32_t>(group)));
        (*offsets)[i] = offset;
        noisy[i * group + offset] = data[i];
    }
    return noisy;
}

std::optional<Encryptor::Buffer> Encryptor::RemoveNoise(const Buffer& dataWithNoise, const std::optional<Buffer>& offsets) {
    if (dataWithNoise.empty() || !offsets || offsets->empty()) return dataWithNoise;
    if (dataWithNoise.size() < offsets->size() || dataWithNoise.size() % offsets->size() != 0) return std::nullopt;
    const size_t stride = dataWithNoise.size() / offsets->size();
    Buffer data(offsets->size());
    for (size_t i = 0; i < data.size(); ++i) {
        if ((*offsets)[i] >= stride) return std::nullopt;
        data[i] = dataWithNoise[i * stride + (*offsets)[i]];
    }
    return data;
}

uint8_t Encryptor::Checksum(const Buffer& data) {
    return std::accumulate(data.begin(), data.end(), ChecksumBase, [](uint8_t sum, uint8_t b) { return static_cast<uint8_t>(sum ^ b); });
}

bool Encryptor::VerifyChecksum(const Buffer& data, uint8_t checksum) { return Checksum(data) == checksum; }

uint8_t Encryptor::GetByteAtIndex(const Byte4& bytes, int index) {
    CheckIndex<Byte4>(index);
    return reinterpret_cast<const uint8_t*>(&bytes)[index];
}

void Encryptor::setByteAtIndex(Byte4& bytes, int index, uint8_t value) {
    CheckIndex<Byte4>(index);
    reinterpret_cast<uint8_t*>(&bytes)[index] = value;
}

uint8_t Encryptor::GetByteAtIndex(const Byte8& bytes, int index) {
    CheckIndex<Byte8>(index);
    return reinterpret_cast<const uint8_t*>(&bytes)[index];
}

void Encryptor::setByteAtIndex(Byte8& bytes, int index, uint8_t value) {
    CheckIndex<Byte8>(index);
    reinterpret_cast<uint8_t*>(&bytes)[index] = value;
}

}  // namespace Velmora::Core
