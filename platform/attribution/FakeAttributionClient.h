#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "platform/attribution/IAttributionClient.h"

namespace Engine::Platform {

// A scriptable attribution client for tests. Every call is recorded by name with its arguments
// as texts (values as "key=value", in order). Once started it answers with the scripted
// conversion data (or none), and a validation with success, an error, or not at all; answers
// arrive on the main thread after the scripted unscaled delay. Deliver sends any callback.
class FakeAttributionClient final : public IAttributionClient {
public:
    enum class ValidationAnswer { Success, Error, None };

    struct Call {
        std::string name;
        std::vector<std::string> arguments;
    };

    std::optional<std::string> conversionData;
    ValidationAnswer validationAnswer = ValidationAnswer::Success;
    std::string validationText = "{\"result\":true}";
    double answerDelaySeconds = 0.0;

    const std::vector<Call>& Calls() const { return calls; }
    // The recorded calls with this name, in order.
    std::vector<Call> CallsNamed(const std::string& name) const;
    // Sends a callback to the receiver given at initialisation, as the client would.
    void Deliver(const std::string& method, const std::string& argument, double delaySeconds = 0.0);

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
    void Record(std::string name, std::vector<std::string> arguments);

    std::vector<Call> calls;
    Ref<Object> receiver;
};

}  // namespace Engine::Platform
