#pragma once

#include <optional>
#include <string>
#include <vector>

#include "appflow/services/consent/GDPR.h"

namespace Velmora::UserPrivacy {

// The cache of the consent service's last successful answer: the targeted-ads consent and the
// policies. Main thread.
class ConsentManager {
public:
    void SaveConsentsData(Services::GDPR::FetchConsentResult result, const std::vector<Services::GDPR::ConsentData>& consentsData);
    void SavePolicies(Services::GDPR::FetchConsentResult result, const std::vector<std::string>& policies);

    bool ShouldSendConsentToServer(bool userConsent) const;
    bool ShouldAskVelmoraConsent() const;
    bool GetTargetedAdsConsent() const;
    bool IsPopupConsentTypeIabCertified() const;
    bool HasCountryConsentLegislation() const;
    bool IsOptOutCountry() const;
    // Sends the answer unless the cache shows it is already known; returns the service's reply
    // (true when nothing needed sending).
    bool SetUserAnswer(Services::GDPR::ConsentType consentType, bool value);

    const std::optional<Services::GDPR::ConsentData>& CachedConsentData() const { return cachedConsentData; }
    const std::optional<std::vector<std::string>>& CachedPoliciesData() const { return cachedPoliciesData; }

private:
    bool HasPolicies() const { return cachedPoliciesData && !cachedPoliciesData->empty(); }

    std::optional<Services::GDPR::ConsentData> cachedConsentData;
    std::optional<std::vector<std::string>> cachedPoliciesData;
};

}  // namespace Velmora::UserPrivacy
