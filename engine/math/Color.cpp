#include "engine/math/Color.h"

#include <cstring>

namespace Engine {

namespace {
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

bool Color::TryParseHex(const char* text, Color& out) {
    if (text == nullptr || text[0] != '#') return false;
    const std::size_t length = std::strlen(text + 1);
    if (length != 6 && length != 8) return false;
    uint8_t bytes[4] = {0, 0, 0, 255};
    for (std::size_t i = 0; i < length / 2; ++i) {
        const int high = HexDigit(text[1 + i * 2]);
        const int low = HexDigit(text[2 + i * 2]);
        if (high < 0 || low < 0) return false;
        bytes[i] = static_cast<uint8_t>(high * 16 + low);
    }
    out = FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
    return true;
}

}  // namespace Engine
