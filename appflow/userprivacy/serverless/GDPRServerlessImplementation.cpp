/*
 * Works out the player's consent from the stored answer if there is one, and otherwise from the
 * country that an IP lookup finds. The country is matched against lists that the constructor
 * splits once, and the match picks one of four fixed rows. Every outcome of a fetch leaves through
 * one method, which stores a success before it raises the listeners. The stored data is JSON text
 * in PlayerPrefs, with one key for the consent and one for the policies.
 */
#include "appflow/userprivacy/serverless/GDPRServerlessImplementation.h"

#include <algorithm>
#include <chrono>
#include <exception>

#include "appflow/services/consent/GDPR.h"
#include "engine/json/RecordJson.h"
#include "engine/log/Log.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/tasks/SwitchToMainThread.h"
#include "engine/tasks/TaskScheduler.h"
#include "foundation/logging/Debug.h"
#include "foundation/network/Ip2Country.h"
#include "foundation/threading/ThreadDispatcher.h"

namespace Velmora::UserPrivacy::Serverless {

namespace {

using Services::GDPR;
using ConsentData = GDPR::ConsentData;

// Split on line feeds alone, empty entries kept, as the lists are authored.
std::vector<std::string> Lines(const std::string& text) {
    // The lines FR, an empty one and DE give three entries, and a closing line feed adds an empty
    // last entry. Empty text gives one empty entry, so the result always has at least one. A
    // carriage return is kept as part of its entry.
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find('\n', start);
        lines.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) return lines;
        start = end + 1;
    }
}

// The comparison is exact, so upper and lower case and stray spaces count.
bool Contains(const std::vector<std::string>& list, std::string_view code) { return std::ranges::find(list, code) != list.end(); }

struct Row {
    ConsentData consent;
    std::vector<std::string> policies;
};

// None of these rows is in the Answered state, so storing one does not stop the next fetch from
// looking the country up again. NoneRow alone is NotRelevant and carries no policies.
const Row CmpRow{{GDPR::ConsentType::TargetedAds, GDPR::ConsentState::NotSeen, true, false, false, GDPR::ConsentPopupType::Iab}, {"gdpr"}};
const Row OptInRow{{GDPR::ConsentType::TargetedAds, GDPR::ConsentState::NotSeen, true, false, false, GDPR::ConsentPopupType::Vl}, {"gdpr"}};
const Row OptOutRow{{GDPR::ConsentType::TargetedAds, GDPR::ConsentState::NotSeen, false, true, false, GDPR::ConsentPopupType::Vl}, {"ccpa"}};
const Row NoneRow{{GDPR::ConsentType::TargetedAds, GDPR::ConsentState::NotRelevant, false, true, false, GDPR::ConsentPopupType::Unknown}, {}};

// A missing key and text that does not parse both give the fallback. Unreadable text is logged but
// not erased; it stays until the next store under that key.
template <class T>
T ReadStored(const char* key, T fallback) {
    if (!Engine::PlayerPrefs::HasKey(key)) return fallback;
    try {
        return Engine::FromJson<T>(Engine::PlayerPrefs::GetString(key));
    } catch (const std::exception& error) {
        Debug::LogErrorFormat("[GDPRServerlessImplementation] The stored \"{}\" is unreadable and counts as none: {}", key, error.what());
        return fallback;
    }
}

}  // namespace

GDPRServerlessImplementation::GDPRServerlessImplementation(const CountryPrivacyData& countryPrivacyData)
    : cmpCountries(Lines(countryPrivacyData.CmpCountries)),
      optInCountries(Lines(countryPrivacyData.OptInCountries)),
      optOutCountries(Lines(countryPrivacyData.OptOutCountries)),
      optOutStates(Lines(countryPrivacyData.OptOutStates)) {}

void GDPRServerlessImplementation::FetchCurrentConsents(bool forceImmediateResponse) { FetchCurrentConsentsAndPolicies(forceImmediateResponse); }

// The flag is ignored. The task is started and let go, so the outcome reaches callers through the
// response listeners.
void GDPRServerlessImplementation::FetchCurrentConsentsAndPolicies(bool) { FetchCurrentConsentsAndPoliciesAsync().Forget(); }

// The service must be owned by a shared_ptr, since shared_from_this throws without one.
Engine::Task<void> GDPRServerlessImplementation::FetchCurrentConsentsAndPoliciesAsync() {
    // Keeps the service alive while the lookup runs, even if another implementation is installed.
    const std::shared_ptr<GDPRServerlessImplementation> self = shared_from_this();
    // The switch comes first so that the stored values below are read on the main thread.
    if (!Engine::TaskScheduler::IsMainThread()) co_await Engine::SwitchToMainThread();
    const ConsentData stored = StoredConsent();
    const std::vector<std::string> storedPolicies = StoredPolicies();
    // A given answer stands without a lookup, even if the player has since moved to another
    // country.
    if (stored.state == GDPR::ConsentState::Answered) {
        OnConsentsAndPoliciesResponseEvent(GDPR::FetchConsentResult::Success, {stored}, storedPolicies);
        co_return;
    }
    const auto country = co_await Core::Ip2Country::GetCountryAsync(std::chrono::duration<double>(CountryLookupSeconds));
    if (!country.Success) {
        // Not a success: a player in a consent country must be asked once the lookup works.
        OnConsentsAndPoliciesResponseEvent(GDPR::FetchConsentResult::UnknownError, {stored}, storedPolicies);
        co_return;
    }
    const std::string& code = country.Result.Code;
    const std::string region = country.Result.Region.value_or("");
    // The first match wins, so a country in both the CMP and the opt-in list gets CmpRow. A
    // country that matches no list falls through to NoneRow.
    const Row& row = IsCmpUser(code) ? CmpRow : IsOptInOutUser(code) ? OptInRow : IsOptOutOnlyUser(code, region) ? OptOutRow : NoneRow;
    OnConsentsAndPoliciesResponseEvent(GDPR::FetchConsentResult::Success, {row.consent}, row.policies);
}

bool GDPRServerlessImplementation::IsCmpUser(std::string_view code) const { return Contains(cmpCountries, code); }

bool GDPRServerlessImplementation::IsOptInOutUser(std::string_view code) const { return Contains(optInCountries, code); }

bool GDPRServerlessImplementation::IsOptOutOnlyUser(std::string_view code, std::string_view region) const {
    if (!Contains(optOutCountries, code)) return false;
    // Only the US is narrowed by region: US with a region from optOutStates matches, US with an
    // unlisted region does not, and any other listed country matches whatever its region.
    return code != "US" || Contains(optOutStates, region);
}

void GDPRServerlessImplementation::OnConsentsAndPoliciesResponseEvent(GDPR::FetchConsentResult result, const std::vector<ConsentData>& consentsData,
                                                                      const std::vector<std::string>& policies) {
    // A failed lookup skips this block, so it leaves the stored consent and policies as they were.
    if (result == GDPR::FetchConsentResult::Success) {
        // If the list holds no targeted-ads entry, a default ConsentData is stored in place of the
        // old one.
        ConsentData targetedAds;
        if (const auto found = std::ranges::find(consentsData, GDPR::ConsentType::TargetedAds, &ConsentData::type); found != consentsData.end()) {
            targetedAds = *found;
        }
        // Storing comes before the listeners are raised, so a listener that reads the stored
        // consent sees the new one.
        StoreConsent(targetedAds);
        Engine::PlayerPrefs::SetString(PoliciesKey, Engine::ToJson(policies));
        Engine::PlayerPrefs::Save();
    }
    GDPR::ConsentsAndPoliciesResponseListeners.Raise(result, consentsData, policies);
}

bool GDPRServerlessImplementation::SetUserAnswer(GDPR::ConsentType, bool answer) {
    // The stored consent is read, changed in two fields and written back, so its type and popup
    // type survive. The closure captures only the answer and uses static helpers, so it does not
    // depend on this object's lifetime.
    Core::ThreadDispatcher::Invoke([answer] {
        ConsentData consent = StoredConsent();
        consent.consentIsGiven = answer;
        consent.state = GDPR::ConsentState::Answered;
        StoreConsent(consent);
    });
    return true;
}

void GDPRServerlessImplementation::ForgetUser() {
    Engine::Log::Error("Implementation of ForgetUser is not implemented in ServerlessUserPrivacyManager");
}

void GDPRServerlessImplementation::FetchForgetStatus() {
    Engine::Log::Error("Implementation of FetchForgetStatus is not implemented in ServerlessUserPrivacyManager");
}

void GDPRServerlessImplementation::CancelForgetUser() {
    Engine::Log::Error("Implementation of CancelForgetUser is not implemented in ServerlessUserPrivacyManager");
}

ConsentData GDPRServerlessImplementation::StoredConsent() { return ReadStored<ConsentData>(ConsentDataKey, ConsentData{}); }

std::vector<std::string> GDPRServerlessImplementation::StoredPolicies() { return ReadStored<std::vector<std::string>>(PoliciesKey, {}); }

void GDPRServerlessImplementation::StoreConsent(const ConsentData& consent) {
    Engine::PlayerPrefs::SetString(ConsentDataKey, Engine::ToJson(consent));
    Engine::PlayerPrefs::Save();
}

}  // namespace Velmora::UserPrivacy::Serverless
