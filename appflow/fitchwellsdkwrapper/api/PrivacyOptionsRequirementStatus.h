/*
 * Numbers whether privacy options are required, cast from Java ints on Android.
 */
#pragma once

#include <cstdint>

namespace Velmora::SDK::FitchwellSdkWrapper::API {

enum class PrivacyOptionsRequirementStatus : int32_t { Unknown = 0, NotRequired = 1, Required = 2 };

}  // namespace Velmora::SDK::FitchwellSdkWrapper::API
