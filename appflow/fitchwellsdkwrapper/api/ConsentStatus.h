/*
 * Numbers the consent states that the Android facade casts from Java ints.
 */
#pragma once

#include <cstdint>

namespace Velmora::SDK::FitchwellSdkWrapper::API {

enum class ConsentStatus : int32_t { Unknown = 0, NotRequired = 1, Required = 2, Obtained = 3 };

}  // namespace Velmora::SDK::FitchwellSdkWrapper::API
