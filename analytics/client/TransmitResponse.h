#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "analytics/content/ServerResponse.h"

namespace Velmora {

enum class TransmitResponseError : std::int32_t {
    None = 0,
    FailedToParseResponseFromServer = 1,
    FailedToTransmit = 2,
    InvalidRequest = 3,
    FailedToTransmitPendingUserId = 4,
    FailedToCreateEventBeforeTransmitting = 5,
};

// What became of an event sent with a callback; the callback runs on the main thread.
struct TransmitResponse {
    TransmitResponseError error = TransmitResponseError::None;
    std::optional<ServerResponse> response;
};

using TransmitResponseCallback = std::function<void(const TransmitResponse&)>;

}  // namespace Velmora
