#include "foundation/protection/Cryptography.h"

#include "engine/crypto/AesCbc.h"
#include "engine/crypto/CryptoError.h"
#include "engine/crypto/SecureRandom.h"

namespace Velmora::Core {

Engine::Bytes Cryptography::GenerateKeyForAes() { return Engine::SecureRandom::Next(Engine::AesCbc::KeySize); }

Engine::Bytes Cryptography::Encrypt(std::string_view text, Engine::ByteView key) { return Encrypt(Engine::AsBytes(text), key); }

Engine::Bytes Cryptography::Encrypt(Engine::ByteView data, Engine::ByteView key) {
    Engine::Bytes out = Engine::SecureRandom::Next(Engine::AesCbc::BlockSize);
    const Engine::Bytes cipher = Engine::AesCbc::Encrypt(data, key, out);
    out.insert(out.end(), cipher.begin(), cipher.end());
    return out;
}

Engine::Bytes Cryptography::Decrypt(Engine::ByteView encryptedData, Engine::ByteView key) {
    if (encryptedData.size() < Engine::AesCbc::BlockSize) throw Engine::CryptoError("AES data is shorter than its IV");
    return Engine::AesCbc::Decrypt(encryptedData.subspan(Engine::AesCbc::BlockSize), key,
                                      encryptedData.first(Engine::AesCbc::BlockSize));
}

std::string Cryptography::DecryptToString(Engine::ByteView encryptedData, Engine::ByteView key) {
    const Engine::Bytes plain = Decrypt(encryptedData, key);
    return std::string(plain.begin(), plain.end());
}

}  // namespace Velmora::Core
