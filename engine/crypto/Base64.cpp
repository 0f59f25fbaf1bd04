/*
 * Turns bytes into padded Base64 and back with OpenSSL's block functions, adding the strict input
 * checks and the exact output length that those leave to the caller.
 */
#include "engine/crypto/Base64.h"

#include <openssl/evp.h>

#include "engine/crypto/CryptoError.h"

namespace Engine {

std::string Base64::Encode(ByteView data) {
    // Each started group of 3 bytes takes 4 characters: 4 bytes make 2 groups and 8 characters.
    // EVP_EncodeBlock also writes a closing zero, which lands on the string's own terminator.
    std::string text(4 * ((data.size() + 2) / 3), '\0');
    const int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), data.data(), static_cast<int>(data.size()));
    text.resize(static_cast<size_t>(written));
    return text;
}

Bytes Base64::Decode(std::string_view text) {
    if (text.size() % 4 != 0) throw CryptoError("Base64 text length is not a multiple of 4");
    // Checked beforehand because EVP_DecodeBlock tolerates white space around the text.
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const bool alphabet = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
        // Padding only in the last two places, and nothing but padding after it.
        const bool padding = c == '=' && i + 2 >= text.size() && (i + 1 == text.size() || text[i + 1] == '=');
        if (!alphabet && !padding) throw CryptoError("Base64 text holds a character outside the alphabet");
    }
    Bytes data(3 * (text.size() / 4));
    const int written = EVP_DecodeBlock(data.data(), reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
    if (written < 0) throw CryptoError("Base64 text could not be decoded");
    // EVP_DecodeBlock counts the padding as zero bytes.
    size_t size = static_cast<size_t>(written);
    // "TQ==" decodes to 3 bytes, and its two padding signs take off 2, leaving 1.
    if (!text.empty() && text.back() == '=') --size;
    if (text.size() >= 2 && text[text.size() - 2] == '=') --size;
    data.resize(size);
    return data;
}

}  // namespace Engine
