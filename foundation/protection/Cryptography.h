#pragma once

#include <string>
#include <string_view>

#include "engine/crypto/Bytes.h"

namespace Velmora::Core {

// AES in CBC mode with PKCS#7 padding under keys the caller keeps. The output is the random
// 16-byte IV followed by the cipher text. It hides data but does not prove it unchanged: a
// caller that must detect tampering signs the output as well. Texts are UTF-8. Any thread.
class Cryptography {
public:
    static Engine::Bytes GenerateKeyForAes();
    static Engine::Bytes Encrypt(std::string_view text, Engine::ByteView key);
    static Engine::Bytes Encrypt(Engine::ByteView data, Engine::ByteView key);
    // Throws Engine::CryptoError for a wrong key or damaged data.
    static Engine::Bytes Decrypt(Engine::ByteView encryptedData, Engine::ByteView key);
    static std::string DecryptToString(Engine::ByteView encryptedData, Engine::ByteView key);
};

}  // namespace Velmora::Core
