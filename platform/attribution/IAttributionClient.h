#pragma once

#include <string>

#include "engine/core/Object.h"
#include "platform/attribution/AttributionValues.h"

namespace Engine::Platform {

// The attribution client of a phone, with the calls the game makes. Answers come back to the
// receiver object given at start-up or with the call, by method name (AttributionCallbackNames)
// with one text, always on the main thread and never inside the call that asked. The keys and
// ids handed in are secrets of the app: an implementation never logs or stores them. Main thread.
class IAttributionClient {
public:
    virtual ~IAttributionClient() = default;

    virtual void SetIsDebug(bool isDebug) = 0;
    virtual void InitSdk(const std::string& devKey, const std::string& appId, Object* receiver) = 0;
    virtual void EnableTCFDataCollection(bool collect) = 0;
    virtual void StartSdk() = 0;
    // Starts the ad-revenue module.
    virtual void StartAdRevenue() = 0;
    virtual void SetCustomerUserId(const std::string& userId) = 0;
    virtual void SetConsentData(const AttributionConsent& consent) = 0;
    virtual void SendEvent(const std::string& eventName, const AttributionValues& values) = 0;
    virtual void ValidateAndSendInAppPurchase(const std::string& publicKey, const std::string& signature, const std::string& purchaseData,
                                              const std::string& price, const std::string& currency,
                                              const AttributionValues& additionalParameters, Object* receiver) = 0;
    virtual void LogAdRevenue(const std::string& network, int mediationNetwork, double revenue, const std::string& currency,
                              const AttributionValues& additionalParameters) = 0;
    virtual void AttributeAndOpenStore(const std::string& appId, const std::string& campaign, const AttributionValues& parameters,
                                       Object* receiver) = 0;
    virtual void RecordCrossPromoteImpression(const std::string& appId, const std::string& campaign,
                                              const AttributionValues& parameters) = 0;
};

}  // namespace Engine::Platform
