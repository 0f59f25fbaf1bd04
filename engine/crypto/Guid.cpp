/*
 * Makes identifiers from 16 secure random bytes and writes them as hexadecimal text.
 */
#include "engine/crypto/Guid.h"

#include <fmt/format.h>

#include "engine/crypto/SecureRandom.h"

namespace Engine {

Guid Guid::NewGuid() {
    Guid guid;
    SecureRandom::Fill(guid.bytes);
    // The high half of byte 6 holds the version, so 0xAB becomes 0x4B.
    guid.bytes[6] = static_cast<std::uint8_t>((guid.bytes[6] & 0x0F) | 0x40);
    // The top two bits hold the variant: 0xFF becomes 0xBF.
    guid.bytes[8] = static_cast<std::uint8_t>((guid.bytes[8] & 0x3F) | 0x80);
    return guid;
}

std::string Guid::ToString() const {
    std::string text;
    text.reserve(36);
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) text += '-';
        text += fmt::format("{:02x}", bytes[i]);
    }
    return text;
}

}  // namespace Engine
