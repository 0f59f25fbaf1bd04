#include "foundation/protection/EncryptedString.h"

#include "foundation/strings/Utf16.h"

namespace Velmora::Core {

EncryptedString::EncryptedString(const std::optional<std::string>& value, uint32_t noiseLevel) : EncryptedValue(noiseLevel) {
    SetValue(value);
}

EncryptedString::EncryptedString(const Buffer& bytes, uint32_t noiseLevel) : EncryptedValue(noiseLevel) { SetFromBytes(bytes); }

void EncryptedString::SetValue(std::optional<std::string> value) {
    if (!value) {
        Reset();
        return;
    }
    StoreBytes(Utf16::ToUtf16LittleEndian(*value));
}

std::optional<std::string> EncryptedString::Value() const {
    const std::optional<Buffer> kept = LoadBytes();
    if (!kept) return std::nullopt;
    // Counted in 64 bits, so the cut counts of a stored form cannot wrap.
    const uint64_t widened = static_cast<uint64_t>(kept->size()) + CutStart() + CutEnd();
    if (widened > MaxTextBytes) return std::nullopt;
    Buffer bytes(static_cast<size_t>(widened), 0);
    std::copy(kept->begin(), kept->end(), bytes.begin() + CutStart());
    return Utf16::FromUtf16LittleEndian(bytes);
}

}  // namespace Velmora::Core
