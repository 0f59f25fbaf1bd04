#include <gtest/gtest.h>

#include <string>

#include "engine/crypto/AesCbc.h"
#include "engine/crypto/Base64.h"
#include "engine/crypto/CryptoError.h"
#include "engine/crypto/Guid.h"
#include "engine/crypto/Sha1.h"
#include "engine/crypto/SecureRandom.h"

namespace Engine {
namespace {

std::string Hex(ByteView bytes) {
    static constexpr char Digits[] = "0123456789abcdef";
    std::string text;
    for (uint8_t b : bytes) {
        text += Digits[b >> 4];
        text += Digits[b & 15];
    }
    return text;
}

TEST(Crypto, Sha1AndHmacMatchPublishedVectors) {
    EXPECT_EQ(Hex(Sha1::Hash(AsBytes("abc"))), "a9993e364706816aba3e25717850c26c9cd0d89d");
    // RFC 2202, case 2.
    EXPECT_EQ(Hex(Sha1::Hmac(AsBytes("Jefe"), AsBytes("what do ya want for nothing?"))), "effcdf6ae5eb2fa2d27416d5f184df9c259a7c79");
}

TEST(Crypto, Base64RoundTripsAndRefusesBadText) {
    for (std::string text : {"", "f", "fo", "foo", "foob", "fooba", "foobar"}) {
        const std::string encoded = Base64::Encode(AsBytes(text));
        const Bytes decoded = Base64::Decode(encoded);
        EXPECT_EQ(std::string(decoded.begin(), decoded.end()), text);
    }
    EXPECT_EQ(Base64::Encode(AsBytes("foobar")), "Zm9vYmFy");
    for (const char* bad : {"Zm9", "Zm9v!mFy", "Z=9vYmFy"}) EXPECT_THROW(Base64::Decode(bad), CryptoError) << bad;
}

TEST(Crypto, AesRoundTripsPadsAndRefusesTampering) {
    const Bytes key = SecureRandom::Next(16);
    const Bytes iv = SecureRandom::Next(16);
    for (std::string text : {std::string(), std::string(16, 'x'), std::string("attack at dawn")}) {
        const Bytes cipher = AesCbc::Encrypt(AsBytes(text), key, iv);
        EXPECT_EQ(cipher.size(), (text.size() / 16 + 1) * 16);
        const Bytes plain = AesCbc::Decrypt(cipher, key, iv);
        EXPECT_EQ(std::string(plain.begin(), plain.end()), text);
    }
    EXPECT_THROW(AesCbc::Encrypt(AsBytes("x"), SecureRandom::Next(8), iv), CryptoError);
    EXPECT_THROW(AesCbc::Decrypt(Bytes(15), key, iv), CryptoError);
}

TEST(Crypto, GuidsAreVersionFourAndDiffer) {
    const Guid a = Guid::NewGuid(), b = Guid::NewGuid();
    EXPECT_NE(a, b);
    const std::string text = a.ToString();
    ASSERT_EQ(text.size(), 36u);
    EXPECT_EQ(text[14], '4');
    EXPECT_EQ(text[8], '-');
}

}  // namespace
}  // namespace Engine
