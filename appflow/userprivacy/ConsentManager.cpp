/*
 * Keeps the last successfully fetched targeted-ads consent and policies and answers the consent
 * questions from them. SetUserAnswer sends an answer and asks for a re-fetch, so the queries go on
 * giving the old values until SaveConsentsData receives the new ones.
 */
#include "appflow/userprivacy/ConsentManager.h"

namespace Velmora::UserPrivacy {

using Services::GDPR;

void ConsentManager::SaveConsentsData(GDPR::FetchConsentResult result, const std::vector<GDPR::ConsentData>& consentsData) {
    if (result != GDPR::FetchConsentResult::Success) return;
    // If several entries match, the last one wins; if none does, the earlier cached consent stays.
    for (const GDPR::ConsentData& consent : consentsData) {
        if (consent.type == GDPR::ConsentType::TargetedAds) cachedConsentData = consent;
    }
}

void ConsentManager::SavePolicies(GDPR::FetchConsentResult result, const std::vector<std::string>& policies) {
    if (result == GDPR::FetchConsentResult::Success) cachedPoliciesData = policies;
}

bool ConsentManager::ShouldSendConsentToServer(bool userConsent) const {
    if (!cachedConsentData || cachedConsentData->state == GDPR::ConsentState::NotSeen || cachedConsentData->shouldAskConsent) return true;
    // With a settled consent of true cached, answering true sends nothing and answering false is
    // sent.
    return userConsent != cachedConsentData->consentIsGiven;
}

bool ConsentManager::ShouldAskVelmoraConsent() const {
    if (!cachedConsentData) return true;
    // A given consent outranks shouldAskConsent here, whereas ShouldSendConsentToServer checks
    // that flag first.
    if (cachedConsentData->consentIsGiven) return false;
    return cachedConsentData->shouldAskConsent;
}

bool ConsentManager::GetTargetedAdsConsent() const { return cachedConsentData && cachedConsentData->consentIsGiven; }

bool ConsentManager::IsPopupConsentTypeIabCertified() const {
    return HasPolicies() && cachedConsentData && cachedConsentData->consentPopupType == GDPR::ConsentPopupType::Iab;
}

bool ConsentManager::HasCountryConsentLegislation() const { return HasPolicies(); }

bool ConsentManager::IsOptOutCountry() const { return HasPolicies(); }

bool ConsentManager::SetUserAnswer(GDPR::ConsentType consentType, bool value) {
    // True is also returned when there was nothing to send.
    if (!ShouldSendConsentToServer(value)) return true;
    const bool sent = GDPR::SetUserAnswer(consentType, value);
    // The answer reaches the cache through the re-fetch's answer.
    GDPR::FetchCurrentConsentsAndPolicies(false);
    return sent;
}

}  // namespace Velmora::UserPrivacy
