#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "appflow/services/consent/UtcDateTime.h"
#include "foundation/events/ConcurrentEvent.h"

namespace Velmora::Services {

class GDPRInterface;

// The consent-service facade: every operation goes to the installed implementation, and the
// service's answers come back on the five listener events. The native implementation is
// installed until another one replaces it (the privacy library installs its serverless one
// during setup, on the main thread). Listeners may subscribe from any thread; each raise calls
// a snapshot taken under the event's lock. Where an answer is raised is the implementation's
// to say: the native one raises on the main thread only.
class GDPR {
public:
    enum class UserConsentApiVersion : int32_t { Version1 = 0, Version2 = 1, Version3 = 2, Version4 = 3 };
    enum class ConsentType : int32_t { PrivacyPolicy = 0, TargetedAds = 1 };
    enum class ConsentState : int32_t { Unavailable = 0, NotRelevant = 1, NotSeen = 2, Answered = 3 };
    enum class FetchConsentResult : int32_t {
        Success = 0, AlreadyFetching = 1, NoUserId = 2, NoEndpointUrl = 3, NoToken = 4,
        InvalidToken = 5, MissingCountry = 6, ServerError = 7, ConnectionError = 8, UnknownError = 9,
    };
    enum class FetchForgetStatusResult : int32_t {
        ForgetScheduled = 0, ForgetNotScheduled = 1, AlreadyFetching = 2, NoUserId = 3, NoEndpointUrl = 4, NoToken = 5,
        InvalidToken = 6, MissingCountry = 7, ServerError = 8, ConnectionError = 9, UnknownError = 10,
    };
    enum class ForgetUserResult : int32_t {
        ForgetUserResultSuccess = 0, ForgetUserResultPermissionDeniedError = 1, ForgetUserResultAlreadyScheduledError = 2,
        ForgetUserResultNoUserIdError = 3, ForgetUserResultUnknownError = 4,
    };
    enum class CancelForgetUserResult : int32_t {
        CancelForgetUserResultSuccess = 0, CancelForgetUserResultPermissionDeniedError = 1,
        CancelForgetUserResultUserNotFoundError = 2, CancelForgetUserResultUserCannotRevokeError = 3,
        CancelForgetUserResultDeletionAlreadyStartedError = 4, CancelForgetUserResultNoUserIdError = 5,
        CancelForgetUserResultUnknownError = 6,
    };
    enum class EndpointType : int32_t { Development = 0, Production = 1 };
    enum class ConsentPopupType : int32_t { Unknown = 0, Vl = 1, Iab = 2 };

    // One consent as the service reports it. As JSON: the six members by these names, the
    // enumerations as integers, the flags as booleans.
    struct ConsentData {
        ConsentType type = ConsentType::PrivacyPolicy;
        ConsentState state = ConsentState::Unavailable;
        bool shouldAskConsent = false;
        bool consentIsGiven = false;
        bool readOnly = false;
        ConsentPopupType consentPopupType = ConsentPopupType::Unknown;

        // "<ConsentData> type: PrivacyPolicy, state: Answered, shouldAskConsent: False, ..."
        std::string ToString() const;
        // "Unknown", "Vl", "Iab", or "Failed to Find Value in Enum" for any other value.
        static std::string ConvertConsentPopupTypeToString(ConsentPopupType popupType);

        bool operator==(const ConsentData&) const = default;

        template <class V>
        void VisitFields(V& v) {
            v("type", type);
            v("state", state);
            v("shouldAskConsent", shouldAskConsent);
            v("consentIsGiven", consentIsGiven);
            v("readOnly", readOnly);
            v("consentPopupType", consentPopupType);
        }
    };

    using ConsentsResponseEvent = Core::ConcurrentEvent<FetchConsentResult, const std::vector<ConsentData>&>;
    using ConsentsAndPoliciesResponseEvent =
        Core::ConcurrentEvent<FetchConsentResult, const std::vector<ConsentData>&, const std::vector<std::string>&>;
    using ForgetStatusResponseEvent = Core::ConcurrentEvent<FetchForgetStatusResult, UtcDateTime>;
    using ForgetUserEvent = Core::ConcurrentEvent<ForgetUserResult>;
    using CancelForgetUserEvent = Core::ConcurrentEvent<CancelForgetUserResult>;

    using ConsentsResponseCallback = ConsentsResponseEvent::Callback;
    using ConsentsAndPoliciesResponseCallback = ConsentsAndPoliciesResponseEvent::Callback;
    using ForgetStatusResponseCallback = ForgetStatusResponseEvent::Callback;
    using ForgetUserCallback = ForgetUserEvent::Callback;
    using CancelForgetUserCallback = CancelForgetUserEvent::Callback;

    static inline ConsentsResponseEvent ConsentsResponseListeners;
    static inline ConsentsAndPoliciesResponseEvent ConsentsAndPoliciesResponseListeners;
    static inline ForgetStatusResponseEvent ForgetStatusResponseListeners;
    static inline ForgetUserEvent ForgetUserResponseListeners;
    static inline CancelForgetUserEvent CancelForgetUserResponseListeners;

    // Throws std::invalid_argument ("New implementation cannot be null (Parameter
    // 'newImplementation')") for null, keeping the installed one.
    static void OverrideImplementation(std::shared_ptr<GDPRInterface> newImplementation);
    // The installed implementation (the native one until another is installed).
    static std::shared_ptr<GDPRInterface> Implementation();

    static void setUserConsentApiVersion(UserConsentApiVersion version);
    static bool SetupWithAutoGeneratedToken(const std::string& userId, const std::string& gameId, const std::string& tokenKey,
                                            const std::string& endPointUrl, const std::string& country);
    static bool SetupWithCustomToken(const std::string& userId, const std::string& userToken, const std::string& endPointUrl,
                                     const std::string& country);
    static void SetConsentStateDefaults(ConsentType type, ConsentState state, bool shouldAskConsent, bool assumedAnswer,
                                        bool assumedAnswerWhenReadOnly);
    static void FetchCurrentConsents(bool forceImmediateResponse);
    static void FetchCurrentConsentsAndPolicies(bool forceImmediateResponse);
    static bool SetUserAnswer(ConsentType type, bool answer);
    static bool SetKeywordForConsentType(ConsentType type, const std::string& keyword);
    static void SetFetchTimeout(float timeout);
    static void SetCachedDataValidityDuration(ConsentType type, float days);
    static void InvalidateCachedData(ConsentType type);
    static void InvalidateAllCachedData();
    static void ForgetUser();
    static void FetchForgetStatus();
    static void CancelForgetUser();
    static bool SetExpirationTimeForAutoGeneratedTokens(int64_t expirationTime);
    static void SetDateOfBirthForAutoGeneratedTokens(int64_t dateOfBirthTimestamp);
};

}  // namespace Velmora::Services
