/*
 * Encrypts or decrypts a whole buffer in one call through OpenSSL's EVP interface. Both public
 * methods go to Run, which checks the sizes, feeds the input to a context and then settles the
 * padding. The context lives for that one call, so calls share no state.
 */
#include "engine/crypto/Aes128Cbc.h"

#include <memory>

#include <openssl/evp.h>

#include "engine/crypto/CryptoError.h"

namespace Engine {

namespace {

using Context = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

Bytes Run(ByteView input, ByteView key, ByteView iv, bool encrypt) {
    if (key.size() != Aes128Cbc::KeySize) throw CryptoError("AES-128 needs a 16-byte key");
    if (iv.size() != Aes128Cbc::BlockSize) throw CryptoError("AES-128-CBC needs a 16-byte initialisation vector");
    if (!encrypt && input.size() % Aes128Cbc::BlockSize != 0) throw CryptoError("AES cipher text is not a whole number of blocks");
    Context context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!context || EVP_CipherInit_ex(context.get(), EVP_aes_128_cbc(), nullptr, key.data(), iv.data(), encrypt ? 1 : 0) != 1)
        throw CryptoError("AES-128-CBC could not start");
    // Padding adds 1 to 16 bytes, so 16 plain bytes become 32 and need the spare block.
    Bytes output(input.size() + Aes128Cbc::BlockSize);
    int written = 0;
    if (EVP_CipherUpdate(context.get(), output.data(), &written, input.data(), static_cast<int>(input.size())) != 1)
        throw CryptoError("AES-128-CBC failed");
    int last = 0;
    if (EVP_CipherFinal_ex(context.get(), output.data() + written, &last) != 1)
        throw CryptoError(encrypt ? "AES-128-CBC failed" : "AES cipher text has bad padding");
    // Cuts the spare room away: 5 plain bytes reserve 21 but give 16.
    output.resize(static_cast<size_t>(written + last));
    return output;
}

}  // namespace

Bytes Aes128Cbc::Encrypt(ByteView plain, ByteView key, ByteView iv) { return Run(plain, key, iv, true); }

Bytes Aes128Cbc::Decrypt(ByteView cipher, ByteView key, ByteView iv) { return Run(cipher, key, iv, false); }

}  // namespace Engine
