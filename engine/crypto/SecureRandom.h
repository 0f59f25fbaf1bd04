#pragma once

#include <cstddef>

#include "engine/crypto/Bytes.h"

namespace Engine {

// Bytes from the system's cryptographically secure generator, for keys, vectors and ids (any
// thread). Never seeded, never replayable: tests that need fixed bytes pass their own.
class SecureRandom {
public:
    static Bytes Next(std::size_t count);
    static void Fill(std::span<std::uint8_t> target);
};

}  // namespace Engine
