#pragma once

#include "engine/core/Ref.h"
#include "platform/attribution/IAttributionClient.h"

namespace Engine::Platform {

// The desktop's attribution client: a machine with no store and no attribution. Once started it
// reports an organic install; purchase validation answers with an error (there is no store to
// ask); events, revenue, consent and cross-promotion are taken and written to the engine log
// with the prefix "[AttributionClient]" by name only, never with a key or an id.
class DesktopAttributionClient final : public IAttributionClient {
public:
    static constexpr const char* OrganicConversionData = R"({"af_status":"Organic","is_first_launch":true})";
    static constexpr const char* NoStoreError = "purchase validation needs a store, and this device has none";

    void SetIsDebug(bool isDebug) override;
    void InitSdk(const std::string& devKey, const std::string& appId, Object* receiver) override;
    void EnableTCFDataCollection(bool collect) override;
    void StartSdk() override;
    void StartAdRevenue() override;
    void SetCustomerUserId(const std::string& userId) override;
    void SetConsentData(const AttributionConsent& consent) override;
    void SendEvent(const std::string& eventName, const AttributionValues& values) override;
    void ValidateAndSendInAppPurchase(const std::string& publicKey, const std::string& signature, const std::string& purchaseData,
                                      const std::string& price, const std::string& currency, const AttributionValues& additionalParameters,
                                      Object* receiver) override;
    void LogAdRevenue(const std::string& network, int mediationNetwork, double revenue, const std::string& currency,
                      const AttributionValues& additionalParameters) override;
    void AttributeAndOpenStore(const std::string& appId, const std::string& campaign, const AttributionValues& parameters,
                               Object* receiver) override;
    void RecordCrossPromoteImpression(const std::string& appId, const std::string& campaign, const AttributionValues& parameters) override;

private:
    Ref<Object> receiver;
    bool initialised = false;
    bool started = false;
};

}  // namespace Engine::Platform
