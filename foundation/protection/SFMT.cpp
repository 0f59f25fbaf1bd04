#include "foundation/protection/SFMT.h"

#include <array>
#include <chrono>
#include <stdexcept>

namespace Velmora::Core {

namespace {

struct Parameters {
    SFMT::PeriodType period;
    int32_t pos1, sl1, sl2, sr1, sr2;
    std::array<uint32_t, 4> mask;
    std::array<uint32_t, 4> parity;
};

// The published parameter sets, one per exponent.
constexpr std::array<Parameters, 10> ParameterSets{{
    {SFMT::PeriodType::MT607, 2, 15, 3, 13, 3, {0xfdff37ffu, 0xef7f3f7du, 0xff777b7du, 0x7ff7fb2fu}, {0x00000001u, 0x00000000u, 0x00000000u, 0x5986f054u}},
    {SFMT::PeriodType::MT1279, 7, 14, 3, 5, 1, {0xf7fefffdu, 0x7fefcfffu, 0xaff3ef3fu, 0xb5ffff7fu}, {0x00000001u, 0x00000000u, 0x00000000u, 0x20000000u}},
    {SFMT::PeriodType::MT2281, 12, 19, 1, 5, 1, {0xbff7ffbfu, 0xfdfffffeu, 0xf7ffef7fu, 0xf2f7cbbfu}, {0x00000001u, 0x00000000u, 0x00000000u, 0x41dfa600u}},
    {SFMT::PeriodType::MT4253, 17, 20, 1, 7, 1, {0x9f7bffffu, 0x9fffff5fu, 0x3efffffbu, 0xfffff7bbu}, {0xa8000001u, 0xaf5390a3u, 0xb740b3f8u, 0x6c11486du}},
    {SFMT::PeriodType::MT11213, 68, 14, 3, 7, 3, {0xeffff7fbu, 0xffffffefu, 0xdfdfbfffu, 0x7fffdbfdu}, {0x00000001u, 0x00000000u, 0xe8148000u, 0xd0c7afa3u}},
    {SFMT::PeriodType::MT19937, 122, 18, 1, 11, 1, {0xdfffffefu, 0xddfecb7fu, 0xbffaffffu, 0xbffffff6u}, {0x00000001u, 0x00000000u, 0x00000000u, 0x13c9e684u}},
    {SFMT::PeriodType::MT44497, 330, 5, 3, 9, 3, {0xeffffffbu, 0xdfbebfffu, 0xbfbf7befu, 0x9ffd7bffu}, {0x00000001u, 0x00000000u, 0xa3ac4000u, 0xecc1327au}},
    {SFMT::PeriodType::MT86243, 366, 6, 7, 19, 1, {0xfdbffbffu, 0xbff7ff3fu, 0xfd77efffu, 0xbf9ff3ffu}, {0x00000001u, 0x00000000u, 0x00000000u, 0xe9528d85u}},
    {SFMT::PeriodType::MT132049, 110, 19, 1, 21, 1, {0xffffbb5fu, 0xfb6ebf95u, 0xfffefffau, 0xcff77fffu}, {0x00000001u, 0x00000000u, 0xcb520000u, 0xc7e91c7du}},
    {SFMT::PeriodType::MT216091, 627, 11, 3, 10, 1, {0xbff7bff7u, 0xbfffffffu, 0xbffffa7fu, 0xffddfbfbu}, {0xf8000001u, 0x89e80709u, 0x3bd2b64bu, 0x0c64b1e4u}},
}};

int32_t SecondsNow() {
    const auto since = std::chrono::system_clock::now().time_since_epoch();
    return static_cast<int32_t>(std::chrono::duration_cast<std::chrono::seconds>(since).count());
}

}  // namespace

SFMT::SFMT() : SFMT(SecondsNow()) {}

SFMT::SFMT(int32_t seed) : SFMT(seed, PeriodType::MT19937) {}

SFMT::SFMT(int32_t seed, PeriodType period) {
    const Parameters* chosen = nullptr;
    for (const Parameters& parameters : ParameterSets) {
        if (parameters.period == period) chosen = &parameters;
    }
    if (chosen == nullptr) throw std::invalid_argument("SFMT: unsupported Mersenne exponent");
    mexp = static_cast<int32_t>(period);
    pos1 = chosen->pos1;
    sl1 = chosen->sl1;
    sl2 = chosen->sl2;
    sr1 = chosen->sr1;
    sr2 = chosen->sr2;
    msk1 = chosen->mask[0];
    msk2 = chosen->mask[1];
    msk3 = chosen->mask[2];
    msk4 = chosen->mask[3];
    parity1 = chosen->parity[0];
    parity2 = chosen->parity[1];
    parity3 = chosen->parity[2];
    parity4 = chosen->parity[3];
    n128 = mexp / 128 + 1;
    n32 = n128 * 4;
    sl2x8 = sl2 * 8;
    sr2x8 = sr2 * 8;
    sl2ix8 = 64 - sl2x8;
    sr2ix8 = 64 - sr2x8;
    Initialize(static_cast<uint32_t>(seed));
}

void SFMT::Initialize(uint32_t seed) {
    sfmt.assign(static_cast<size_t>(n32), 0u);
    sfmt[0] = seed;
    for (size_t i = 1; i < sfmt.size(); ++i) sfmt[i] = 1812433253u * (sfmt[i - 1] ^ (sfmt[i - 1] >> 30)) + static_cast<uint32_t>(i);
    CertifyPeriod();
    idx = n32;
}

void SFMT::CertifyPeriod() {
    const uint32_t parity[4] = {parity1, parity2, parity3, parity4};
    uint32_t inner = 0;
    for (int i = 0; i < 4; ++i) inner ^= sfmt[static_cast<size_t>(i)] & parity[i];
    for (int shift = 16; shift > 0; shift >>= 1) inner ^= inner >> shift;
    if ((inner & 1u) == 1u) return;
    for (int i = 0; i < 4; ++i) {
        uint32_t work = 1;
        for (int j = 0; j < 32; ++j) {
            if ((work & parity[i]) != 0) {
                sfmt[static_cast<size_t>(i)] ^= work;
                return;
            }
            work <<= 1;
        }
    }
}

void SFMT::GenerateRandomState() {
    // One 128-bit word of the recursion at a time, the four 32-bit words little-endian.
    const auto word = [this](int index) { return &sfmt[static_cast<size_t>(index) * 4]; };
    const auto recursion = [this](uint32_t* r, const uint32_t* a, const uint32_t* b, const uint32_t* c, const uint32_t* d) {
        const uint64_t ah = (static_cast<uint64_t>(a[3]) << 32) | a[2];
        const uint64_t al = (static_cast<uint64_t>(a[1]) << 32) | a[0];
        const uint64_t xh = (ah << sl2x8) | (al >> sl2ix8);
        const uint64_t xl = al << sl2x8;
        const uint64_t ch = (static_cast<uint64_t>(c[3]) << 32) | c[2];
        const uint64_t cl = (static_cast<uint64_t>(c[1]) << 32) | c[0];
        const uint64_t yh = ch >> sr2x8;
        const uint64_t yl = (cl >> sr2x8) | (ch << sr2ix8);
        const uint32_t x[4] = {static_cast<uint32_t>(xl), static_cast<uint32_t>(xl >> 32), static_cast<uint32_t>(xh),
                               static_cast<uint32_t>(xh >> 32)};
        const uint32_t y[4] = {static_cast<uint32_t>(yl), static_cast<uint32_t>(yl >> 32), static_cast<uint32_t>(yh),
                               static_cast<uint32_t>(yh >> 32)};
        const uint32_t mask[4] = {msk1, msk2, msk3, msk4};
        for (int k = 0; k < 4; ++k) r[k] = a[k] ^ x[k] ^ ((b[k] >> sr1) & mask[k]) ^ y[k] ^ (d[k] << sl1);
    };
    const uint32_t* r1 = word(n128 - 2);
    const uint32_t* r2 = word(n128 - 1);
    int i = 0;
    for (; i < n128 - pos1; ++i) {
        recursion(word(i), word(i), word(i + pos1), r1, r2);
        r1 = r2;
        r2 = word(i);
    }
    for (; i < n128; ++i) {
        recursion(word(i), word(i), word(i + pos1 - n128), r1, r2);
        r1 = r2;
        r2 = word(i);
    }
}

uint32_t SFMT::NextUInt() {
    if (idx >= n32) {
        GenerateRandomState();
        idx = 0;
    }
    return sfmt[static_cast<size_t>(idx++)];
}

int32_t SFMT::Next() { return static_cast<int32_t>(NextUInt() % 2147483647u); }

int32_t SFMT::Next(int32_t maxValue) {
    if (maxValue < 0) throw std::out_of_range("SFMT.Next: maxValue must not be negative");
    if (maxValue == 0) return 0;
    return static_cast<int32_t>(NextUInt() % static_cast<uint32_t>(maxValue));
}

void SFMT::NextBytes(std::span<uint8_t> buffer) {
    size_t i = 0;
    for (; i + 4 <= buffer.size(); i += 4) {
        const uint32_t draw = NextUInt();
        for (size_t k = 0; k < 4; ++k) buffer[i + k] = static_cast<uint8_t>(draw >> (8 * k));
    }
    if (i < buffer.size()) {
        const uint32_t draw = NextUInt();
        for (size_t k = 0; i + k < buffer.size(); ++k) buffer[i + k] = static_cast<uint8_t>(draw >> (8 * k));
    }
}

}  // namespace Velmora::Core
