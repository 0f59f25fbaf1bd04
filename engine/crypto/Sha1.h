#pragma once

#include <array>
#include <cstdint>

#include "engine/crypto/Bytes.h"

namespace Engine {

// SHA-1 digests and HMAC-SHA1 signatures (any thread).
class Sha1 {
public:
    static constexpr std::size_t DigestSize = 20;
    using Digest = std::array<std::uint8_t, DigestSize>;

    static Digest Hash(ByteView data);
    static Digest Hmac(ByteView key, ByteView data);
};

}  // namespace Engine
