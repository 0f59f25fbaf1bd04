#pragma once

#include <string>

namespace QV_AppsFlyer {

// What the receiver hands on from the attribution client, one text per answer.
class AppsFlyerCallbackDelegate {
public:
    virtual ~AppsFlyerCallbackDelegate() = default;
    virtual void OnPurchaseValidationSuccess(const std::string& result) = 0;
    virtual void OnPurchaseValidationFail(const std::string& error) = 0;
    virtual void OnConversionDataSuccess(const std::string& conversionData) = 0;
    virtual void OnConversionDataFail(const std::string& error) = 0;
    virtual void OnAppOpenAttributionSuccess(const std::string& attributionData) = 0;
    virtual void OnAppOpenAttributionFail(const std::string& error) = 0;
    virtual void OnOpenStoreLinkGenerated(const std::string& link) = 0;
};

}  // namespace QV_AppsFlyer
