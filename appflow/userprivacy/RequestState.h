#pragma once

#include <cstdint>

namespace Velmora::UserPrivacy {

// Progress of one request to the consent service or the consent library.
enum class RequestState : int32_t { NotRequested = 0, InProcess = 1, FinishedWithSuccess = 2, FinishedWithError = 3 };

}  // namespace Velmora::UserPrivacy
