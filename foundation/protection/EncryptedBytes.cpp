#include "foundation/protection/EncryptedBytes.h"

#include <array>

#include "foundation/protection/BufferHelper.h"

namespace Velmora::Core {

namespace {

// Little-endian without high-order zero bytes; at least one byte unless zeroAsNothing.
uint8_t ByteCount(uint32_t value, bool zeroAsNothing) {
    if (value == 0) return zeroAsNothing ? 0 : 1;
    uint8_t count = 0;
    for (; value != 0; value >>= 8) ++count;
    return count;
}

void WriteInteger(EncryptedBytes::Buffer& out, uint32_t value, uint8_t count) {
    for (uint8_t i = 0; i < count; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

// Reads the fields in order and refuses to pass the end.
class Reader {
public:
    explicit Reader(const EncryptedBytes::Buffer& bytes_, size_t at_) : bytes(bytes_), at(at_) {}

    bool Integer(uint8_t count, uint32_t& value) {
        value = 0;
        if (count > 4 || bytes.size() - at < count) return false;
        for (uint8_t i = 0; i < count; ++i) value |= static_cast<uint32_t>(bytes[at++]) << (8 * i);
        return true;
    }
    bool Signed32(int32_t& value) {
        uint32_t raw = 0;
        if (!Integer(4, raw)) return false;
        value = static_cast<int32_t>(raw);
        return true;
    }
    bool Take(size_t count, EncryptedBytes::Buffer& out) {
        if (bytes.size() - at < count) return false;
        out.assign(bytes.begin() + static_cast<std::ptrdiff_t>(at), bytes.begin() + static_cast<std::ptrdiff_t>(at + count));
        at += count;
        return true;
    }
    bool Byte(uint8_t& value) {
        if (at >= bytes.size()) return false;
        value = bytes[at++];
        return true;
    }

private:
    const EncryptedBytes::Buffer& bytes;
    size_t at;
};

uint8_t HeaderField(const EncryptedBytes::Buffer& header, uint32_t bit) {
    uint8_t value = 0;
    BufferHelper::ExtractBitsFromBuffer(header, bit, 3, 0, value);
    return value;
}

}  // namespace

void EncryptedBytes::Reset() {
    data.reset();
    offsets.reset();
    key = 0;
    checksum = 0;
    numCutStartingBytes = 0;
    numCutEndingBytes = 0;
}

void EncryptedBytes::StoreBytes(const Buffer& plain) {
    data = Encryptor::GetEncryptor().EncryptWithNoise(plain, noiseLevel, key, offsets, checksum, numCutStartingBytes, numCutEndingBytes);
}

void EncryptedBytes::StoreFixed(const Byte4& plain) {
    data = Encryptor::GetEncryptor().EncryptWithNoise(plain, noiseLevel, key, offsets, checksum, numCutStartingBytes, numCutEndingBytes);
}

void EncryptedBytes::StoreFixed(const Byte8& plain) {
    data = Encryptor::GetEncryptor().EncryptWithNoise(plain, noiseLevel, key, offsets, checksum, numCutStartingBytes, numCutEndingBytes);
}

std::optional<EncryptedBytes::Buffer> EncryptedBytes::LoadBytes() const {
    if (!data) return std::nullopt;
    return Encryptor::GetEncryptor().DecryptWithNoise(*data, key, offsets, checksum);
}

Byte4 EncryptedBytes::LoadFixed4() const {
    if (!data) return {};
    return Encryptor::GetEncryptor().DecryptWithNoise4(*data, key, offsets, checksum, numCutStartingBytes, numCutEndingBytes);
}

Byte8 EncryptedBytes::LoadFixed8() const {
    if (!data) return {};
    return Encryptor::GetEncryptor().DecryptWithNoise8(*data, key, offsets, checksum, numCutStartingBytes, numCutEndingBytes);
}

EncryptedBytes::Buffer EncryptedBytes::GetBytes() const {
    if (!data) return {Version, 0};
    if (data->empty()) return {Version, 1, 0, 0};
    const uint32_t length = static_cast<uint32_t>(data->size());
    const uint32_t offsetCount = offsets ? static_cast<uint32_t>(offsets->size()) : 0;
    const uint32_t seed = static_cast<uint32_t>(Encryptor::GetEncryptor().Seed());
    const std::array<uint8_t, 5> counts{ByteCount(length, false), ByteCount(numCutStartingBytes, true),
                                        ByteCount(numCutEndingBytes, true), ByteCount(offsetCount, true), ByteCount(seed, false)};
    Buffer out{Version, 0, 0};
    for (size_t i = 0; i < counts.size(); ++i) BufferHelper::SetBitsOnBuffer(out, static_cast<uint32_t>(8 + 3 * i), counts[i], 0, 3);
    WriteInteger(out, length, counts[0]);
    out.insert(out.end(), data->begin(), data->end());
    WriteInteger(out, numCutStartingBytes, counts[1]);
    WriteInteger(out, numCutEndingBytes, counts[2]);
    WriteInteger(out, offsetCount, counts[3]);
    if (offsets) out.insert(out.end(), offsets->begin(), offsets->end());
    out.push_back(key);
    out.push_back(checksum);
    WriteInteger(out, seed, counts[4]);
    return out;
}

void EncryptedBytes::SetFromBytes(const Buffer& bytes) {
    if (bytes.empty()) return;
    if (bytes[0] == 2) SetFromBytesV2(bytes);
    if (bytes[0] == 1) SetFromBytesV1(bytes);
}

void EncryptedBytes::SetFromBytesV2(const Buffer& bytes) {
    if (bytes.size() < 2) return;
    const uint8_t lengthCount = static_cast<uint8_t>(bytes[1] & 0x07);
    if (lengthCount == 0) {
        Reset();
        checksum = Encryptor::ChecksumBase;
        return;
    }
    if (lengthCount > 4 || bytes.size() < static_cast<size_t>(lengthCount) + 3) return;
    const Buffer header(bytes.begin(), bytes.begin() + 3);
    const uint8_t cutStartCount = HeaderField(header, 11);
    const uint8_t cutEndCount = HeaderField(header, 14);
    const uint8_t offsetCountCount = HeaderField(header, 17);
    const uint8_t seedCount = HeaderField(header, 20);

    Reader reader(bytes, 3);
    uint32_t length = 0;
    reader.Integer(lengthCount, length);
    if (length == 0) {
        data.emplace();
        offsets.reset();
        key = 0;
        numCutStartingBytes = 0;
        numCutEndingBytes = 0;
        checksum = Encryptor::ChecksumBase;
        return;
    }
    if (cutStartCount > 4 || cutEndCount > 4 || offsetCountCount > 4 || seedCount > 4) return;

    Buffer newData;
    uint32_t cutStart = 0, cutEnd = 0, offsetCount = 0, seed = 0;
    uint8_t newKey = 0, newChecksum = 0;
    std::optional<Buffer> newOffsets;
    if (!reader.Take(length, newData) || !reader.Integer(cutStartCount, cutStart) || !reader.Integer(cutEndCount, cutEnd) ||
        !reader.Integer(offsetCountCount, offsetCount))
        return;
    if (offsetCount > 0) {
        // Each data byte sits in its own noise group: the groups must divide the data evenly.
        if (offsetCount > length || length % offsetCount != 0) return;
        newOffsets.emplace();
        if (!reader.Take(offsetCount, *newOffsets)) return;
        const uint32_t stride = length / offsetCount;
        for (uint8_t offset : *newOffsets) {
            if (offset >= stride) return;
        }
    }
    if (!reader.Byte(newKey) || !reader.Byte(newChecksum) || !reader.Integer(seedCount, seed)) return;

    const Encryptor& current = Encryptor::GetEncryptor();
    if (static_cast<int32_t>(seed) != current.Seed()) {
        uint8_t rekeyed = 0;
        if (!current.ReencryptFromSeed(newData, static_cast<int32_t>(seed), newKey, newOffsets, newChecksum, rekeyed)) return;
        newChecksum = rekeyed;
    }
    data = std::move(newData);
    offsets = std::move(newOffsets);
    key = newKey;
    checksum = newChecksum;
    numCutStartingBytes = cutStart;
    numCutEndingBytes = cutEnd;
}

void EncryptedBytes::SetFromBytesV1(const Buffer& bytes) {
    if (bytes.size() <= 16 || bytes[0] != 1) return;
    Reader reader(bytes, 1);
    int32_t length = 0;
    if (!reader.Signed32(length) || length < 0) return;
    std::optional<Buffer> storedData;
    if (length > 0) {
        storedData.emplace();
        if (!reader.Take(static_cast<size_t>(length), *storedData)) return;
    } else {
        uint8_t hasEmpty = 0;
        if (!reader.Byte(hasEmpty)) return;
        if (hasEmpty != 0) storedData.emplace();
    }
    uint8_t storedKey = 0;
    int32_t offsetCount = 0;
    if (!reader.Byte(storedKey) || !reader.Signed32(offsetCount) || offsetCount < 0) return;
    std::optional<Buffer> storedOffsets;
    if (offsetCount > 0) {
        storedOffsets.emplace();
        if (!reader.Take(static_cast<size_t>(offsetCount), *storedOffsets)) return;
    } else {
        uint8_t hasEmpty = 0;
        if (!reader.Byte(hasEmpty)) return;
        if (hasEmpty != 0) storedOffsets.emplace();
    }
    uint8_t storedChecksum = 0;
    int32_t seed = 0;
    if (!reader.Byte(storedChecksum) || !reader.Signed32(seed)) return;

    const std::optional<Buffer> plain =
        storedData ? Encryptor::GetEncryptor(seed).DecryptWithNoise(*storedData, storedKey, storedOffsets, storedChecksum) : std::nullopt;
    if (!plain) {
        Reset();
        key = Encryptor::GenerateKey();
        checksum = Encryptor::ChecksumBase;
        return;
    }
    StoreBytes(*plain);
}

}  // namespace Velmora::Core
