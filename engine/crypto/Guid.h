#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace Engine {

// A random (version 4) identifier, written in the usual lower-case 8-4-4-4-12 form.
class Guid {
public:
    static Guid NewGuid();

    std::string ToString() const;
    const std::array<std::uint8_t, 16>& Bytes() const { return bytes; }
    bool operator==(const Guid&) const = default;

private:
    std::array<std::uint8_t, 16> bytes{};
};

}  // namespace Engine
