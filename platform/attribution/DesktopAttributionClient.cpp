/*
 * Takes the attribution calls without any service behind them: most just write a log line, and two
 * can send an answer. Both answers go through AttributionCallbackSender, so they arrive after the
 * call has returned. InitSdk has to come before StartSdk, which answers the receiver stored there;
 * purchase validation answers the object passed to it and needs neither call first.
 */
#include "platform/attribution/DesktopAttributionClient.h"

#include "engine/log/Log.h"
#include "platform/attribution/AttributionCallbackNames.h"
#include "platform/attribution/AttributionCallbackSender.h"

namespace Engine::Platform {

void DesktopAttributionClient::SetIsDebug(bool isDebug) { Log::Info("[AttributionClient] debug mode {}", isDebug); }

// The key and app id are left unnamed because nothing here uses them. A later call replaces the
// receiver but does not reset started, so it brings no second conversion answer.
void DesktopAttributionClient::InitSdk(const std::string&, const std::string&, Object* receiver_) {
    receiver = receiver_;
    initialised = true;
    Log::Info("[AttributionClient] initialised");
}

void DesktopAttributionClient::EnableTCFDataCollection(bool collect) { Log::Info("[AttributionClient] TCF data collection {}", collect); }

void DesktopAttributionClient::StartSdk() {
    // Returning before started is set means that a start after a later InitSdk still works.
    if (!initialised) {
        Log::Error("[AttributionClient] start before initialisation: nothing started");
        return;
    }
    // Further starts are ignored silently, so one client sends its conversion data at most once.
    if (started) return;
    started = true;
    Log::Info("[AttributionClient] started: organic install");
    // No delay is passed, so the sender's default of 0 applies, which still waits for the next
    // continuation phase.
    AttributionCallbackSender::Send(receiver, AttributionCallbackNames::ConversionDataSuccess, OrganicConversionData);
}

void DesktopAttributionClient::StartAdRevenue() { Log::Info("[AttributionClient] ad revenue module started"); }

void DesktopAttributionClient::SetCustomerUserId(const std::string&) { Log::Info("[AttributionClient] customer user id set"); }

void DesktopAttributionClient::SetConsentData(const AttributionConsent& consent) {
    Log::Info("[AttributionClient] consent: subject to GDPR {}, data usage {}, ads personalization {}", consent.isUserSubjectToGDPR,
              consent.hasConsentForDataUsage, consent.hasConsentForAdsPersonalization);
}

void DesktopAttributionClient::SendEvent(const std::string& eventName, const AttributionValues& values) {
    // Only the number of values is logged; their keys and contents stay out of the log.
    Log::Info("[AttributionClient] event \"{}\" with {} values", eventName, values.size());
}

void DesktopAttributionClient::ValidateAndSendInAppPurchase(const std::string&, const std::string&, const std::string&, const std::string&,
                                                            const std::string&, const AttributionValues&, Object* answerTo) {
    // The answer is the same error for every purchase, whatever the arguments, and the call itself
    // leaves no log line here.
    AttributionCallbackSender::Send(answerTo, AttributionCallbackNames::ValidateReceiptError, NoStoreError);
}

void DesktopAttributionClient::LogAdRevenue(const std::string& network, int mediationNetwork, double, const std::string&,
                                            const AttributionValues&) {
    // The amount, currency and additional parameters are dropped; only the network and the
    // mediation number are logged.
    Log::Info("[AttributionClient] ad revenue from \"{}\" through mediation {}", network, mediationNetwork);
}

void DesktopAttributionClient::AttributeAndOpenStore(const std::string&, const std::string& campaign, const AttributionValues& parameters,
                                                     Object*) {
    // No store to open here: the click is only recorded.
    Log::Info("[AttributionClient] cross-promotion click, campaign \"{}\", {} values", campaign, parameters.size());
}

void DesktopAttributionClient::RecordCrossPromoteImpression(const std::string&, const std::string& campaign,
                                                            const AttributionValues& parameters) {
    Log::Info("[AttributionClient] cross-promotion impression, campaign \"{}\", {} values", campaign, parameters.size());
}

}  // namespace Engine::Platform
