#pragma once

#include <optional>
#include <string>

#include "foundation/protection/EncryptedValue.h"

namespace Velmora::Core {

// A text kept as scrambled UTF-16 little-endian bytes. Writing no text resets the value; a value
// without data, or one that does not check out, reads as no text. A stored form may not widen to
// more than MaxTextBytes, so a forged cut count cannot exhaust memory.
class EncryptedString final : public EncryptedValue<std::optional<std::string>> {
public:
    static constexpr uint64_t MaxTextBytes = 16u << 20;

    EncryptedString() = default;
    EncryptedString(const std::optional<std::string>& value, uint32_t noiseLevel);
    EncryptedString(const Buffer& bytes, uint32_t noiseLevel);

    std::optional<std::string> Value() const override;
    void SetValue(std::optional<std::string> value) override;
    std::string ToString() const override { return Value().value_or(""); }
};

}  // namespace Velmora::Core
