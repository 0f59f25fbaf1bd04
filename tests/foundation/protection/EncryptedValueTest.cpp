#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "foundation/protection/BufferHelper.h"
#include "foundation/protection/Cryptography.h"
#include "foundation/protection/EncryptedNumber.h"
#include "foundation/protection/EncryptedString.h"
#include "foundation/protection/Encryptor.h"
#include "foundation/protection/SFMT.h"

namespace Velmora::Core {
namespace {

using Buffer = EncryptedBytes::Buffer;

template <class Value, class T>
void ExpectRoundTrips(const std::vector<T>& values) {
    for (const T& value : values) {
        Value protectedValue(value, EncryptedBytes::DefaultNoiseLevel);
        EXPECT_EQ(protectedValue.Value(), value);
        Value restored;
        restored.SetFromBytes(protectedValue.GetBytes());
        EXPECT_EQ(restored.Value(), value);
        for (uint32_t noise : {0u, 1u, 255u}) {
            Value noisy(value, noise);
            EXPECT_EQ(Value(noisy.GetBytes(), 3).Value(), value) << "noise " << noise;
        }
    }
}

TEST(EncryptedValue, EveryTypeRoundTripsThroughMemoryAndItsByteForm) {
    ExpectRoundTrips<EncryptedInt, int32_t>({0, 1, 256, -1, 0x01000000, std::numeric_limits<int32_t>::min()});
    ExpectRoundTrips<EncryptedUint, uint32_t>({0u, 0x80000000u, 0xFFFFFFFFu});
    ExpectRoundTrips<EncryptedLong, int64_t>({0, -5, int64_t{1} << 40, std::numeric_limits<int64_t>::max()});
    ExpectRoundTrips<EncryptedUlong, uint64_t>({0u, 0xFF00000000000000u});
    ExpectRoundTrips<EncryptedFloat, float>({0.0f, -0.5f, 3.25f, std::numeric_limits<float>::max()});
    ExpectRoundTrips<EncryptedDouble, double>({0.0, 1e300, -2.5});
    ExpectRoundTrips<EncryptedString, std::optional<std::string>>(
        {std::string(""), std::string("a"), std::string("héllo wörld ✓ 🎲"), std::string(300, 'x'), std::nullopt});
}

TEST(EncryptedValue, TwoWritesOfOneValueDifferAndNeverWrittenReadsZero) {
    EncryptedInt a(1234, 3), b(1234, 3);
    EXPECT_NE(a.GetBytes(), b.GetBytes());
    EXPECT_EQ(EncryptedInt().Value(), 0);
    EXPECT_EQ(EncryptedString().Value(), std::nullopt);
    a.SetNoiseLevel(300);
    EXPECT_EQ(a.NoiseLevel(), 3u);
}

TEST(EncryptedValue, ExactBytesOfTheEmptyForms) {
    EXPECT_EQ(EncryptedInt().GetBytes(), (Buffer{2, 0}));
    EncryptedString empty(std::string(""), 3);
    EXPECT_EQ(empty.GetBytes(), (Buffer{2, 1, 0, 0}));
    // 256 keeps byte 1 alone: one byte cut at the start, two at the end; no noise: no offsets.
    const Buffer form = EncryptedInt(256, 0).GetBytes();
    ASSERT_GE(form.size(), 3u);
    EXPECT_EQ(form[0], 2);
    uint8_t count = 0;
    const Buffer header(form.begin(), form.begin() + 3);
    ASSERT_TRUE(BufferHelper::ExtractBitsFromBuffer(header, 8, 3, 0, count));
    EXPECT_EQ(count, 1);  // data length in one byte
    ASSERT_TRUE(BufferHelper::ExtractBitsFromBuffer(header, 11, 3, 0, count));
    EXPECT_EQ(count, 1);
    ASSERT_TRUE(BufferHelper::ExtractBitsFromBuffer(header, 17, 3, 0, count));
    EXPECT_EQ(count, 0);
    EXPECT_EQ(form[3], 1);  // one data byte
    EXPECT_EQ(form[5], 1);  // cut at the start
    EXPECT_EQ(form[6], 2);  // cut at the end
}

// A form written under another run's table: its seed byte is the last one of the form.
Buffer AsIfFromAnotherRun(const Buffer& form, int32_t otherSeed) {
    const Encryptor& current = Encryptor::GetEncryptor();
    const Encryptor& other = Encryptor::GetEncryptor(otherSeed);
    (void)other;
    EncryptedBytes::Buffer copy = form;
    EXPECT_EQ(copy.back(), static_cast<uint8_t>(current.Seed())) << "seed stored in one byte";
    copy.back() = static_cast<uint8_t>(otherSeed);
    return copy;
}

TEST(EncryptedValue, AFormOfAnotherRunIsReKeyedAndATamperedOneIsRefused) {
    const int32_t current = Encryptor::GetEncryptor().Seed();
    if (current == 0) GTEST_SKIP() << "the per-run seed takes two bytes in its form";
    const int32_t otherSeed = current == 255 ? 1 : current + 1;
    // Scramble under the other table by moving a current form there, then relabel it.
    EncryptedInt value(987654, 3);
    Buffer form = value.GetBytes();
    Buffer data(form.begin() + 4, form.begin() + 4 + form[3]);
    const uint8_t key = form[form.size() - 3];
    const uint8_t checksum = form[form.size() - 2];
    const Buffer offsets(form.end() - 3 - static_cast<std::ptrdiff_t>(data.size() / 4), form.end() - 3);
    uint8_t moved = 0;
    ASSERT_TRUE(Encryptor::GetEncryptor(otherSeed).ReencryptFromSeed(data, current, key, offsets, checksum, moved));
    std::copy(data.begin(), data.end(), form.begin() + 4);
    form[form.size() - 2] = moved;
    Buffer foreign = AsIfFromAnotherRun(form, otherSeed);

    EncryptedInt restored;
    restored.SetFromBytes(foreign);
    EXPECT_EQ(restored.Value(), 987654);

    Buffer tampered = foreign;
    tampered[4] ^= 0x01;
    EncryptedInt kept(5, 3);
    kept.SetFromBytes(tampered);
    EXPECT_EQ(kept.Value(), 5);

    // With the current seed a tampered form is taken but reads 0.
    Buffer local = value.GetBytes();
    local[4] ^= 0x01;
    EncryptedInt broken;
    broken.SetFromBytes(local);
    EXPECT_EQ(broken.Value(), 0);
}

TEST(EncryptedValue, MalformedFormsAreIgnored) {
    const Buffer good = EncryptedString(std::string(200, 'q'), 3).GetBytes();  // data length >= 256
    EXPECT_EQ(EncryptedString(good, 3).Value(), std::string(200, 'q'));
    std::vector<Buffer> bad{
        {},
        {3, 0},
        {2},
        {2, 5, 0, 1},                                                  // a count above 4
        {2, 1, 0, 9, 1, 2},                                            // data longer than the form
        Buffer(good.begin(), good.end() - 1),                          // truncated
        {1, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},  // version 1 with a negative length
        {1, 0x10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},        // version 1 too short for its data
    };
    // Offsets that point past their noise group, and a cut count that would wrap.
    Buffer wildOffset = EncryptedInt(7, 3).GetBytes();
    wildOffset[wildOffset.size() - 4] = 200;
    bad.push_back(wildOffset);
    for (const Buffer& form : bad) {
        EncryptedInt value(42, 3);
        value.SetFromBytes(form);
        EXPECT_EQ(value.Value(), 42);
    }
    Buffer wrapping = EncryptedInt(7, 0).GetBytes();
    wrapping[5] = 0xFF;  // cut count at the start: 255 + 3 kept bytes is not 4
    EncryptedInt wrapped;
    wrapped.SetFromBytes(wrapping);
    EXPECT_EQ(wrapped.Value(), 0);
}

TEST(EncryptedValue, BitFieldsAndTrimming) {
    Buffer buffer(2, 0);
    EXPECT_TRUE(BufferHelper::SetBitsOnBuffer(buffer, 6, 0b101, 0, 3));
    EXPECT_EQ(buffer, (Buffer{0b0100'0000, 0b0000'0001}));
    uint8_t out = 0;
    EXPECT_TRUE(BufferHelper::ExtractBitsFromBuffer(buffer, 6, 3, 0, out));
    EXPECT_EQ(out, 0b101);
    EXPECT_FALSE(BufferHelper::SetBitsOnBuffer(buffer, 14, 0b111, 0, 3));
    EXPECT_FALSE(BufferHelper::SetBitsOnBuffer(buffer, 16, 1, 0, 1));
    EXPECT_FALSE(BufferHelper::SetBitsOnBuffer(buffer, 0, 1, 6, 3));

    uint32_t bottom = 0, top = 0;
    EXPECT_EQ(BufferHelper::TrimBuffer({0, 0, 0}, bottom, top), Buffer{0});
    EXPECT_EQ(top, 2u);
    EXPECT_EQ(BufferHelper::TrimBuffer({0, 5, 0, 6, 0, 0}, bottom, top), (Buffer{5, 0, 6}));
    EXPECT_EQ(bottom, 1u);
    EXPECT_EQ(top, 2u);
    EXPECT_THROW((void)Encryptor::GetByteAtIndex(Byte4{}, 4), std::out_of_range);
}

TEST(SFMT, MatchesThePublishedSequence) {
    SFMT generator(1234);
    const uint32_t expected[] = {3440181298u, 1564997079u, 1510669302u, 2930277156u, 1452439940u};
    for (uint32_t value : expected) EXPECT_EQ(generator.NextUInt(), value);
    EXPECT_THROW(generator.Next(-1), std::out_of_range);
    EXPECT_EQ(generator.Next(0), 0);
    for (SFMT::PeriodType period : {SFMT::PeriodType::MT607, SFMT::PeriodType::MT216091}) {
        SFMT other(1, period);
        std::vector<uint8_t> bytes(7);
        other.NextBytes(bytes);
    }
    EXPECT_THROW(SFMT(1, static_cast<SFMT::PeriodType>(1000)), std::invalid_argument);
}

TEST(Cryptography, TwoEncryptionsDifferAndBothDecrypt) {
    const Engine::Bytes key = Cryptography::GenerateKeyForAes();
    const Engine::Bytes a = Cryptography::Encrypt(std::string_view("secret"), key);
    const Engine::Bytes b = Cryptography::Encrypt(std::string_view("secret"), key);
    EXPECT_NE(a, b);
    EXPECT_EQ(Cryptography::DecryptToString(a, key), "secret");
    EXPECT_EQ(Cryptography::DecryptToString(b, key), "secret");
}

}  // namespace
}  // namespace Velmora::Core
