#pragma once

#include <cstdint>
#include <string>

namespace Velmora::SDK::FitchwellSdkWrapper::API {

// Told how showing the consent form went. Called on the main thread.
class IConsentResultListener {
public:
    virtual ~IConsentResultListener() = default;
    virtual void OnConsentFinished(bool consentGiven) = 0;
    virtual void OnFailure(int32_t errorCode, const std::string& error) = 0;
};

}  // namespace Velmora::SDK::FitchwellSdkWrapper::API
