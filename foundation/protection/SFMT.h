#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace Velmora::Core {

// The SIMD-oriented Fast Mersenne Twister of Saito and Matsumoto (32-bit output), with the
// published parameter set of each supported exponent. One thread at a time.
class SFMT {
public:
    enum class PeriodType : int32_t {
        MT607 = 607,
        MT1279 = 1279,
        MT2281 = 2281,
        MT4253 = 4253,
        MT11213 = 11213,
        MT19937 = 19937,
        MT44497 = 44497,
        MT86243 = 86243,
        MT132049 = 132049,
        MT216091 = 216091,
    };

    // Seeded with the current UTC time in whole seconds.
    SFMT();
    explicit SFMT(int32_t seed);
    // An exponent outside PeriodType throws std::invalid_argument.
    SFMT(int32_t seed, PeriodType period);
    virtual ~SFMT() = default;

    uint32_t NextUInt();
    // NextUInt modulo 2147483647.
    int32_t Next();
    // NextUInt modulo maxValue; 0 for 0; a negative bound throws std::out_of_range.
    int32_t Next(int32_t maxValue);
    // Four bytes per draw, little-endian; a remainder takes the low bytes of one more draw.
    void NextBytes(std::span<uint8_t> buffer);

    virtual void GenerateRandomState();

private:
    void Initialize(uint32_t seed);
    void CertifyPeriod();

    int32_t mexp = 0;
    int32_t pos1 = 0, sl1 = 0, sl2 = 0, sr1 = 0, sr2 = 0;
    uint32_t msk1 = 0, msk2 = 0, msk3 = 0, msk4 = 0;
    uint32_t parity1 = 0, parity2 = 0, parity3 = 0, parity4 = 0;
    int32_t n128 = 0, n32 = 0;
    int32_t sl2x8 = 0, sr2x8 = 0, sl2ix8 = 0, sr2ix8 = 0;
    std::vector<uint32_t> sfmt;
    int32_t idx = 0;
};

}  // namespace Velmora::Core
