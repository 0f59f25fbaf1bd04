#pragma once

#include <string>
#include <string_view>

namespace Velmora::Services {

// Percent-escapes text for use as one value inside an address: every byte but the unreserved
// letters, digits and "-", ".", "_", "~" becomes "%XX" (upper-case hex of its UTF-8 byte), so
// "&", "#", "=" or "?" in a value can never start another part of the address.
std::string EscapeUriDataString(std::string_view text);

}  // namespace Velmora::Services
