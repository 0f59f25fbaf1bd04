#pragma once

#include "engine/crypto/Bytes.h"

namespace Engine {

// AES-128 in CBC mode with PKCS#7 padding (any thread). Keys and vectors are 16 bytes; other
// sizes throw CryptoError, as does a cipher text whose padding does not check out. It keeps
// data private but does not prove it unchanged: callers that need that sign it as well.
class Aes128Cbc {
public:
    static constexpr std::size_t KeySize = 16;
    static constexpr std::size_t BlockSize = 16;

    static Bytes Encrypt(ByteView plain, ByteView key, ByteView iv);
    static Bytes Decrypt(ByteView cipher, ByteView key, ByteView iv);
};

}  // namespace Engine
