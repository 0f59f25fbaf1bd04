/*
 * Passes tracking calls to the attribution client and routes the client's answers back to the
 * game's delegate. Initialize must run first: it stores the client, the delegate and the callback
 * component that the other methods share. A purchase validation goes from
 * ValidateAndTrackInAppPurchaseEvent to the client and ends in OnValidationResult, reached either
 * from the client's answer through ThreadDispatcher and OnClientValidationAnswer, or from
 * OnTimeOut. A non-empty productIdInVerification marks a running validation, and
 * answersOwedToTimedOutValidations keeps late answers apart from current ones.
 */
#include "analytics/attribution/implementations/NativeSdkAppsFlyerImplementation.h"

#include <any>
#include <fmt/format.h>

#include "analytics/attribution/AppsFlyerLogger.h"
#include "analytics/attribution/implementations/AppsFlyerValues.h"
#include "foundation/threading/ThreadDispatcher.h"

namespace QV_AppsFlyer::Implementations {

namespace {

// The pointer form of any_cast gives null instead of throwing when the value is empty or not
// exactly a std::string, so a const char* stored under the key also yields empty text.
std::string TextParameter(const Velmora::Core::GenericParameters& parameters, const std::string& key) {
    const std::any value = parameters.TryGetParamterValue(key);
    if (const std::string* text = std::any_cast<std::string>(&value)) return *text;
    return {};
}

}  // namespace

// Null when the reference yields no component; it is looked up anew for each client call rather
// than kept.
Engine::Object* NativeSdkAppsFlyerImplementation::ReceiverObject() const {
    AppsFlyerCallbackReceiver* receiver = callbackComponent.Get();
    return receiver != nullptr ? &receiver->GetObject() : nullptr;
}

void NativeSdkAppsFlyerImplementation::Initialize(const AppsFlyerInitializationData& data) {
    // A plain pointer that this object does not own: the delegate must outlive the callbacks, or
    // be null, in which case answers are dropped.
    gameCallbacksDelegate = data.gameCallbacksDelegate;
    callbackComponent = data.callbackComponent;
    client = data.client;
    // Set before InitSdk, so a callback that comes during initialization already has somewhere to
    // go. The receiver is given a weak pointer, which does not keep this object alive.
    if (data.callbackComponent != nullptr) data.callbackComponent->SetCallbackDelegate(weak_from_this());
    androidPublicKey = data.androidPublicKey;
    client->SetIsDebug(!data.isInLiveEnvironment);
    client->InitSdk(data.devKey, data.iOSAppId, ReceiverObject());
    client->EnableTCFDataCollection(data.collectTCFDataFromCMP);
    purchaseVerificationTimeout.SetComponent(data.callbackComponent);
    // shared_from_this throws std::bad_weak_ptr unless a shared_ptr already owns the object, so
    // Initialize can't be called from a constructor or on a stack instance.
    purchaseVerificationTimeout.SetTimeOutListener(std::static_pointer_cast<Velmora::Core::TimeOutListener>(shared_from_this()));
    purchaseVerificationTimeout.SetTimeOutSeconds(data.purchaseVerificationTimeoutSeconds);
    productIdInVerification.clear();
    AppsFlyerLogger::Log("NativeSdkAppsFlyerImplementation initialized");
}

void NativeSdkAppsFlyerImplementation::StartSdk() {
    client->StartSdk();
    client->StartAdRevenue();
    AppsFlyerLogger::Log("NativeSdkAppsFlyerImplementation started");
}

void NativeSdkAppsFlyerImplementation::SetUserId(const std::string& userId) {
    // Unlike the tracking calls, this one and SetConsentData do nothing before Initialize has
    // supplied a client; the value is not kept for later.
    if (client) client->SetCustomerUserId(userId);
}

void NativeSdkAppsFlyerImplementation::SetConsentData(const Engine::Platform::AttributionConsent& consent) {
    if (client) client->SetConsentData(consent);
}

void NativeSdkAppsFlyerImplementation::TrackCustomEvent(const std::string& eventName, const StringDictionary& parameters) {
    AppsFlyerLogger::Log("TrackCustomEvent - eventName: " + eventName);
    client->SendEvent(eventName, AppsFlyerValues::FromDictionary(parameters));
}

void NativeSdkAppsFlyerImplementation::TrackInAppPurchaseEvent(const std::string& productId, const std::string& currencyCode, double amount) {
    AppsFlyerLogger::Log(fmt::format("TrackInAppPurchaseEvent - productId: {0} - currencyCode: {1} - amount: {2}", productId, currencyCode, amount));
    client->SendEvent("af_purchase", {{"af_revenue", AppsFlyerValues::Amount(amount)},
                                      {"af_currency", currencyCode},
                                      {"af_quantity", "1"},
                                      {"af_content_type", productId}});
}

void NativeSdkAppsFlyerImplementation::ValidateAndTrackInAppPurchaseEvent(const std::string& productId, const std::string& currencyCode,
                                                                          double amount, const Velmora::Core::GenericParameters& extraParams) {
    const bool inProgress = !productIdInVerification.empty();
    AppsFlyerLogger::Log(fmt::format("ValidateAndTrackInAppPurchaseEvent - productId: {0} - currencyCode: {1} - amount: {2} - IsVerificationInProgress: {3}",
                                     productId, currencyCode, amount, inProgress));
    // A second request during a running validation is dropped, not queued, and the game gets no
    // result for it.
    if (inProgress) return;
    // Id and timer are set before the client is called, so that an answer arriving at once finds a
    // running validation to end.
    productIdInVerification = productId;
    purchaseVerificationTimeout.StartTimeOut();
    client->ValidateAndSendInAppPurchase(androidPublicKey, TextParameter(extraParams, "googlePurchaseSignature"),
                                         TextParameter(extraParams, "googlePurchaseData"), AppsFlyerValues::Amount(amount), currencyCode, {},
                                         ReceiverObject());
}

void NativeSdkAppsFlyerImplementation::OnPurchaseValidationSuccess(const std::string& result) {
    // The lambda holds a weak pointer and its own copy of the text, so it may run after the
    // caller's string or this object is gone; in the latter case the answer is dropped.
    std::weak_ptr<NativeSdkAppsFlyerImplementation> self = weak_from_this();
    Velmora::Core::ThreadDispatcher::Invoke([self, result] {
        if (auto alive = self.lock()) alive->OnClientValidationAnswer(true, result);
    });
}

void NativeSdkAppsFlyerImplementation::OnPurchaseValidationFail(const std::string& error) {
    std::weak_ptr<NativeSdkAppsFlyerImplementation> self = weak_from_this();
    Velmora::Core::ThreadDispatcher::Invoke([self, error] {
        if (auto alive = self.lock()) alive->OnClientValidationAnswer(false, error);
    });
}

void NativeSdkAppsFlyerImplementation::OnClientValidationAnswer(bool success, const std::string& result) {
    // Checked before the running id, since a new validation may already be under way. If A times
    // out the count is 1; B starts, A's answer brings the count to 0 and is dropped, and the next
    // answer ends B.
    if (answersOwedToTimedOutValidations > 0) {
        --answersOwedToTimedOutValidations;
        AppsFlyerLogger::LogError("Purchase validation answer after its time-out ignored: " + result);
        return;
    }
    if (productIdInVerification.empty()) {
        AppsFlyerLogger::LogError("Purchase validation answer with no validation running ignored: " + result);
        return;
    }
    OnValidationResult(success, result);
}

void NativeSdkAppsFlyerImplementation::OnValidationResult(bool success, const std::string& result) {
    if (productIdInVerification.empty()) return;
    purchaseVerificationTimeout.StopTimeOut();
    // The id is cleared before the delegate is called, so the game can start its next validation
    // from inside the callback; clearing it afterwards would wipe that new id.
    const std::string productId = std::exchange(productIdInVerification, std::string());
    if (gameCallbacksDelegate != nullptr) gameCallbacksDelegate->OnPurchaseVerificationResult(productId, success, result);
}

void NativeSdkAppsFlyerImplementation::OnTimeOut(const std::string&) {
    AppsFlyerLogger::Log("OnPurchaseValidation TimeOut");
    // An expiry with nothing running must not raise the count, or the next real answer would be
    // dropped.
    if (productIdInVerification.empty()) return;
    ++answersOwedToTimedOutValidations;
    OnValidationResult(false, TimeOutResult);
}

void NativeSdkAppsFlyerImplementation::TrackAdsRevenueEvent(const std::string& network, AppsFlyerMediationNetwork mediationNetwork, double revenue,
                                                            const std::string& currency, const std::string& adUnitId,
                                                            const std::string& placementName, AppsFlyerAdType adType) {
    AppsFlyerLogger::Log(AppsFlyerValues::AdsRevenueDescription(network, mediationNetwork, revenue, currency, adUnitId, placementName, adType));
    // The log line above shows the values as given, while the client gets the mapped ones: network
    // 12 is logged as 12 and sent as 1.
    client->LogAdRevenue(network, AppsFlyerValues::SupportedMediationNetwork(mediationNetwork), revenue, currency,
                         {{"ad_unit", adUnitId}, {"placement", placementName}, {"ad_type", AppsFlyerValues::AdTypeText(adType)}});
}

void NativeSdkAppsFlyerImplementation::AttributeAndOpenStore(const std::string& appId, const std::string& campaign,
                                                             const StringDictionary& parameters) {
    AppsFlyerLogger::Log(fmt::format("AttributeAndOpenStore - appId: {0} - campaign: {1} - parameters.Count: {2}", appId, campaign, parameters.size()));
    client->AttributeAndOpenStore(appId, campaign, AppsFlyerValues::FromDictionary(parameters), ReceiverObject());
}

void NativeSdkAppsFlyerImplementation::RecordCrossPromoteImpression(const std::string& appId, const std::string& campaign,
                                                                    const StringDictionary& parameters) {
    AppsFlyerLogger::Log(
        fmt::format("RecordCrossPromoteImpression - appId: {0} - campaign: {1} - parameters.Count: {2}", appId, campaign, parameters.size()));
    client->RecordCrossPromoteImpression(appId, campaign, AppsFlyerValues::FromDictionary(parameters));
}

void NativeSdkAppsFlyerImplementation::OnConversionDataSuccess(const std::string& conversionData) {
    if (gameCallbacksDelegate != nullptr) gameCallbacksDelegate->OnConversionDataSuccess(conversionData);
}

void NativeSdkAppsFlyerImplementation::OnConversionDataFail(const std::string& error) {
    if (gameCallbacksDelegate != nullptr) gameCallbacksDelegate->OnConversionDataFail(error);
}

void NativeSdkAppsFlyerImplementation::OnAppOpenAttributionSuccess(const std::string& attributionData) {
    if (gameCallbacksDelegate != nullptr) gameCallbacksDelegate->OnAppOpenAttributionSuccess(attributionData);
}

void NativeSdkAppsFlyerImplementation::OnAppOpenAttributionFail(const std::string& error) {
    if (gameCallbacksDelegate != nullptr) gameCallbacksDelegate->OnAppOpenAttributionFail(error);
}

void NativeSdkAppsFlyerImplementation::OnOpenStoreLinkGenerated(const std::string& link) {
    if (gameCallbacksDelegate != nullptr) gameCallbacksDelegate->OnOpenStoreLinkGenerated(link);
}

}  // namespace QV_AppsFlyer::Implementations
