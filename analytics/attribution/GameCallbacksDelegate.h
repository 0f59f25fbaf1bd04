#pragma once

#include <string>

namespace QV_AppsFlyer {

// The game's side of the attribution wrapper: results of the client, on the main thread.
class GameCallbacksDelegate {
public:
    virtual ~GameCallbacksDelegate() = default;
    virtual void OnPurchaseVerificationResult(const std::string& productId, bool success, const std::string& result) = 0;
    virtual void OnConversionDataSuccess(const std::string& conversionData) = 0;
    virtual void OnConversionDataFail(const std::string& error) = 0;
    virtual void OnAppOpenAttributionSuccess(const std::string& attributionData) = 0;
    virtual void OnAppOpenAttributionFail(const std::string& error) = 0;
    virtual void OnOpenStoreLinkGenerated(const std::string& link) = 0;
};

}  // namespace QV_AppsFlyer
