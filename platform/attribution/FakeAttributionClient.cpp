/*
 * Keeps a list of the calls made and plays back scripted answers. The interface methods turn their
 * arguments into texts and append them through Record; StartSdk and ValidateAndSendInAppPurchase
 * may then send an answer, taken from the public script fields as they stand at that moment. A
 * script must therefore be set before the call it is to shape.
 */
#include "platform/attribution/FakeAttributionClient.h"

#include <fmt/format.h>

#include "platform/attribution/AttributionCallbackNames.h"
#include "platform/attribution/AttributionCallbackSender.h"

namespace Engine::Platform {

namespace {

// The values follow the fixed arguments: {"buy"} with the pair ("price", "2") becomes {"buy",
// "price=2"}. An equals sign inside a key or value is not escaped.
std::vector<std::string> WithValues(std::vector<std::string> arguments, const AttributionValues& values) {
    for (const auto& [key, value] : values) arguments.push_back(key + "=" + value);
    return arguments;
}

std::string Flag(bool value) { return value ? "true" : "false"; }

}  // namespace

// The result holds copies, so later calls do not change it, unlike the reference that Calls
// returns. It is empty when no call has the name.
std::vector<FakeAttributionClient::Call> FakeAttributionClient::CallsNamed(const std::string& name) const {
    std::vector<Call> named;
    for (const Call& call : calls) {
        if (call.name == name) named.push_back(call);
    }
    return named;
}

// The receiver is the one from the latest InitSdk. A delivery is not a client call, so it is not
// recorded.
void FakeAttributionClient::Deliver(const std::string& method, const std::string& argument, double delaySeconds) {
    AttributionCallbackSender::Send(receiver, method, argument, delaySeconds);
}

void FakeAttributionClient::Record(std::string name, std::vector<std::string> arguments) {
    calls.push_back({std::move(name), std::move(arguments)});
}

void FakeAttributionClient::SetIsDebug(bool isDebug) { Record("setIsDebug", {Flag(isDebug)}); }

void FakeAttributionClient::InitSdk(const std::string& devKey, const std::string& appId, Object* receiver_) {
    receiver = receiver_;
    // The third text is the receiver's name, or empty for null, so the entry has three arguments
    // either way.
    Record("initSDK", {devKey, appId, receiver_ != nullptr ? receiver_->Name() : ""});
}

void FakeAttributionClient::EnableTCFDataCollection(bool collect) { Record("enableTCFDataCollection", {Flag(collect)}); }

// There is no check for InitSdk and no guard against repeats: every call is recorded and, with a
// script set, answered again. DesktopAttributionClient answers once at most.
void FakeAttributionClient::StartSdk() {
    Record("startSDK", {});
    // The text is copied on sending, so changing conversionData afterwards does not alter an
    // answer already on its way.
    if (conversionData) Deliver(AttributionCallbackNames::ConversionDataSuccess, *conversionData, answerDelaySeconds);
}

void FakeAttributionClient::StartAdRevenue() { Record("startAdRevenue", {}); }

void FakeAttributionClient::SetCustomerUserId(const std::string& userId) { Record("setCustomerUserId", {userId}); }

void FakeAttributionClient::SetConsentData(const AttributionConsent& consent) {
    Record("setConsentData",
           {Flag(consent.isUserSubjectToGDPR), Flag(consent.hasConsentForDataUsage), Flag(consent.hasConsentForAdsPersonalization)});
}

void FakeAttributionClient::SendEvent(const std::string& eventName, const AttributionValues& values) {
    Record("sendEvent", WithValues({eventName}, values));
}

void FakeAttributionClient::ValidateAndSendInAppPurchase(const std::string& publicKey, const std::string& signature,
                                                         const std::string& purchaseData, const std::string& price,
                                                         const std::string& currency, const AttributionValues& additionalParameters,
                                                         Object* answerTo) {
    Record("validateAndSendInAppPurchase", WithValues({publicKey, signature, purchaseData, price, currency}, additionalParameters));
    // Recording comes first, so a test that scripts no answer can still see that the validation
    // was asked for.
    if (validationAnswer == ValidationAnswer::None) return;
    const char* method = validationAnswer == ValidationAnswer::Success ? AttributionCallbackNames::ValidateReceiptSuccess
                                                                       : AttributionCallbackNames::ValidateReceiptError;
    // This goes to the object passed with the call, not to the stored receiver, and validationText
    // is sent for success and error alike.
    AttributionCallbackSender::Send(answerTo, method, validationText, answerDelaySeconds);
}

void FakeAttributionClient::LogAdRevenue(const std::string& network, int mediationNetwork, double revenue, const std::string& currency,
                                         const AttributionValues& additionalParameters) {
    // The two numbers are formatted differently: fmt writes the shortest text that reads back to
    // the same double, so 0.05 is recorded as "0.05", where std::to_string would give "0.050000".
    Record("logAdRevenue", WithValues({network, std::to_string(mediationNetwork), fmt::format("{}", revenue), currency}, additionalParameters));
}

void FakeAttributionClient::AttributeAndOpenStore(const std::string& appId, const std::string& campaign, const AttributionValues& parameters,
                                                  Object*) {
    // The object passed for an answer is not used: the call is recorded and nothing is sent.
    Record("attributeAndOpenStore", WithValues({appId, campaign}, parameters));
}

void FakeAttributionClient::RecordCrossPromoteImpression(const std::string& appId, const std::string& campaign,
                                                         const AttributionValues& parameters) {
    Record("recordCrossPromoteImpression", WithValues({appId, campaign}, parameters));
}

}  // namespace Engine::Platform
