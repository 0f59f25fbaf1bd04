#pragma once

#include <cstdint>

#include "appflow/services/rate/RateTexts.h"

namespace Velmora::Services {

// What the native rate module is started with: when it may ask, and with which texts.
struct RateSettings {
    bool WillUseNativePopup = false;
    RateTexts Texts;
    float MinimumActiveTimePerSession = 0.0f;  // seconds
    int32_t QuestionLimitPerVersion = 0;
    int32_t MinimumSessionStarts = 0;
    float MinimumDaysInterval = 0.0f;  // days
    int32_t MinimumPositiveExperiences = 0;
    bool ShouldUseIOSNativePopup = false;
};

}  // namespace Velmora::Services
