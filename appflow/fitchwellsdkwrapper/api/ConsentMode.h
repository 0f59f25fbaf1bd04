#pragma once

#include <string>

namespace Velmora::SDK::FitchwellSdkWrapper::API {

// The four consent-mode flags the consent library reports after its form.
class ConsentMode {
public:
    ConsentMode() = default;
    ConsentMode(bool analyticsStorage, bool adStorage, bool adUserData, bool adPersonalization)
        : AnalyticsStorage(analyticsStorage), AdStorage(adStorage), AdUserData(adUserData), AdPersonalization(adPersonalization) {}

    bool AnalyticsStorage = false;
    bool AdStorage = false;
    bool AdUserData = false;
    bool AdPersonalization = false;

    std::string ToString() const;
    // The flags as digits in the same order, e.g. "1011".
    std::string ToStringCompact() const;

    friend bool operator==(const ConsentMode&, const ConsentMode&) = default;
};

}  // namespace Velmora::SDK::FitchwellSdkWrapper::API
