#pragma once

#include "engine/crypto/Bytes.h"

namespace Engine {

// AES in CBC mode with PKCS#7 padding (any thread). A 16-byte key gives AES-128 (24: AES-192,
// 32: AES-256); vectors are 16 bytes. Other sizes throw CryptoError, as does a cipher text
// whose padding does not check out. It keeps
// data private but does not prove it unchanged: callers that need that sign it as well.
class AesCbc {
public:
    static constexpr std::size_t KeySize = 16;
    static constexpr std::size_t BlockSize = 16;

    static Bytes Encrypt(ByteView plain, ByteView key, ByteView iv);
    static Bytes Decrypt(ByteView cipher, ByteView key, ByteView iv);
};

}  // namespace Engine
