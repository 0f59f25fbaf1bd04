#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "analytics/client/QuennelEvent.h"

namespace Velmora {

// The request body and checksum of one package, as the analytics service reads them. Pure
// functions; any thread.
class QuennelPackageBody {
public:
    // {"global_parameters":{"timestamp":…,<globals>},"events":{"<type>":[{"timestamp":…,
    // "event_age":…,<members>}…]…}} with the types in byte order; times in milliseconds since
    // 0001-01-01. With an override, the globals' "user_id" is replaced by it.
    static std::string Build(std::vector<QuennelEvent> events, std::int64_t nowTicks, const std::optional<std::string>& overrideUserId);
    // Base64 of HMAC-SHA1 over the body's bytes, keyed with the HMAC key's text.
    static std::string Checksum(std::string_view hmacKey, std::string_view body);
};

}  // namespace Velmora
