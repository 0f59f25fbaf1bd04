/*
 * Escapes a value byte by byte in a single pass, copying unreserved characters and writing the
 * rest as a percent sign and two hex digits.
 */
#include "appflow/services/company/UriDataEscaping.h"

namespace Velmora::Services {

namespace {

bool IsUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' || c == '_' || c == '~';
}

}  // namespace

std::string EscapeUriDataString(std::string_view text) {
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        // A plain char may be signed; without this cast a byte above 0x7F could give a negative
        // index into Hex. The byte 0xC3 becomes "%C3".
        const auto byte = static_cast<unsigned char>(c);
        if (IsUnreserved(byte)) {
            escaped.push_back(c);
        } else {
            escaped.push_back('%');
            escaped.push_back(Hex[byte >> 4]);
            escaped.push_back(Hex[byte & 0x0F]);
        }
    }
    return escaped;
}

}  // namespace Velmora::Services
