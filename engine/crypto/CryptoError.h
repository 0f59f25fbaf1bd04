#pragma once

#include <stdexcept>
#include <string>

namespace Engine {

// A cryptographic operation failed: bad key or vector size, text that is not Base64, a cipher
// text whose padding does not check out, or the library refusing the call.
class CryptoError : public std::runtime_error {
public:
    explicit CryptoError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace Engine
