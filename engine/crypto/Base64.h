#pragma once

#include <string>
#include <string_view>

#include "engine/crypto/Bytes.h"

namespace Engine {

// Standard Base64 with padding (any thread).
class Base64 {
public:
    static std::string Encode(ByteView data);
    // Throws CryptoError for text that is not padded standard Base64.
    static Bytes Decode(std::string_view text);
};

}  // namespace Engine
