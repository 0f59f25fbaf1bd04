/*
 * Computes SHA-1 digests and keyed HMAC-SHA1 values with OpenSSL, each in a single call that keeps
 * no state afterwards.
 */
#include "engine/crypto/Sha1.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include "engine/crypto/CryptoError.h"

namespace Engine {

Sha1::Digest Sha1::Hash(ByteView data) {
    Digest digest{};
    unsigned int size = 0;
    // The reported size must match too, so a digest that was not fully written is never returned.
    if (EVP_Digest(data.data(), data.size(), digest.data(), &size, EVP_sha1(), nullptr) != 1 || size != DigestSize)
        throw CryptoError("SHA-1 digest failed");
    return digest;
}

Sha1::Digest Sha1::Hmac(ByteView key, ByteView data) {
    Digest digest{};
    unsigned int size = 0;
    if (HMAC(EVP_sha1(), key.data(), static_cast<int>(key.size()), data.data(), data.size(), digest.data(), &size) == nullptr ||
        size != DigestSize)
        throw CryptoError("HMAC-SHA1 failed");
    return digest;
}

}  // namespace Engine
