/*
 * Encrypts or decrypts a whole buffer with AES-CBC, where the key length picks the variant.
 * Encrypt and Decrypt differ only in the flag they hand to Run, which makes a fresh context,
 * passes the input through it and finishes the padding. Failures leave as CryptoError, and the
 * context is freed on that path too.
 */
#include "engine/crypto/AesCbc.h"

#include <memory>

#include <openssl/evp.h>

#include "engine/crypto/CryptoError.h"

namespace Engine {

namespace {

using Context = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

Bytes Run(ByteView input, ByteView key, ByteView iv, bool encrypt) {
    const EVP_CIPHER* cipher = key.size() == 16 ? EVP_aes_128_cbc() : key.size() == 24 ? EVP_aes_192_cbc() : key.size() == 32 ? EVP_aes_256_cbc() : nullptr;
    if (cipher == nullptr) throw CryptoError("AES needs a 16, 24 or 32-byte key");
    if (iv.size() != AesCbc::BlockSize) throw CryptoError("AES-CBC needs a 16-byte initialisation vector");
    // 20 bytes are refused here. Empty cipher text passes this test but fails at the final step,
    // since padded text has at least one block.
    if (!encrypt && input.size() % AesCbc::BlockSize != 0) throw CryptoError("AES cipher text is not a whole number of blocks");
    Context context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!context || EVP_CipherInit_ex(context.get(), cipher, nullptr, key.data(), iv.data(), encrypt ? 1 : 0) != 1)
        throw CryptoError("AES-CBC could not start");
    Bytes output(input.size() + AesCbc::BlockSize);
    int written = 0;
    if (EVP_CipherUpdate(context.get(), output.data(), &written, input.data(), static_cast<int>(input.size())) != 1)
        throw CryptoError("AES-CBC failed");
    int last = 0;
    // The decrypting context holds back the last block until now, because only here is its padding
    // checked and removed.
    if (EVP_CipherFinal_ex(context.get(), output.data() + written, &last) != 1)
        throw CryptoError(encrypt ? "AES-CBC failed" : "AES cipher text has bad padding");
    output.resize(static_cast<size_t>(written + last));
    return output;
}

}  // namespace

Bytes AesCbc::Encrypt(ByteView plain, ByteView key, ByteView iv) { return Run(plain, key, iv, true); }

Bytes AesCbc::Decrypt(ByteView cipher, ByteView key, ByteView iv) { return Run(cipher, key, iv, false); }

}  // namespace Engine
