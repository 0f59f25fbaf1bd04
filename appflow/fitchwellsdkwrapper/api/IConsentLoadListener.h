#pragma once

#include <cstdint>
#include <string>

namespace Velmora::SDK::FitchwellSdkWrapper::API {

// Told how loading the consent form went. Called on the main thread.
class IConsentLoadListener {
public:
    virtual ~IConsentLoadListener() = default;
    virtual void OnConsentLoaded() = 0;
    virtual void OnFailure(int32_t errorCode, const std::string& error) = 0;
};

}  // namespace Velmora::SDK::FitchwellSdkWrapper::API
