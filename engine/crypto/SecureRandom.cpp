/*
 * Fills buffers from OpenSSL's random generator and throws rather than return after a failed call.
 */
#include "engine/crypto/SecureRandom.h"

#include <algorithm>
#include <climits>

#include <openssl/rand.h>

#include "engine/crypto/CryptoError.h"

namespace Engine {

void SecureRandom::Fill(std::span<std::uint8_t> target) {
    size_t done = 0;
    while (done < target.size()) {
        // RAND_bytes takes an int length, so larger targets are filled in several rounds.
        const size_t chunk = std::min<size_t>(target.size() - done, INT_MAX);
        if (RAND_bytes(target.data() + done, static_cast<int>(chunk)) != 1) throw CryptoError("The secure random generator failed");
        done += chunk;
    }
}

Bytes SecureRandom::Next(std::size_t count) {
    Bytes bytes(count);
    Fill(bytes);
    return bytes;
}

}  // namespace Engine
